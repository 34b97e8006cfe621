#include "avatar/wardrobe/families.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "avatar/figure_kit.h"
#include "avatar/layers.h"
#include "avatar/record.h"
#include "avatar/wardrobe/painters.h"
#include "platform/sprites.h"
#include "startup/artkit.h"

namespace velmora::wardrobe {

namespace {

// --- shirts and tops ---------------------------------------------------------------------

enum CorteCamisa { tee, longa, regata, moletom, polo, blusa, cropped };
enum Estampa { liso, faixa, listrada, bolinha, xadrez_e, estrela, numero, coracao_e };

CorteCamisa corte_camisa(bool menina, int c) {
  static const CorteCamisa boy[] = {tee, longa, regata, moletom, polo};
  static const CorteCamisa girl[] = {tee, longa, regata, moletom, blusa, cropped, polo};
  return menina ? girl[c % 7] : boy[c % 5];
}

// The chest shows this whole box stretched to its tile, so it stays close
// round the shirt; a sleeve on a raised arm is the short round end that fits.
constexpr Box kCaixaCamisa{12, 132, 116, 116};

void manga(Pen& p, bool dir, int pose, double frac, double largura, Color fill, bool punho) {
  double sink = ombros_na_pose(pose);
  Pt s0 = dir ? Pt{94, 158 + sink} : Pt{46, 158 + sink};
  Pt h = mao_na_pose(pose, dir);
  double dx = h.x - s0.x, dy = h.y - s0.y, t = frac;
  // The sleeve stops where its round end and outline would leave the picture.
  const Box& b = kCaixaCamisa;
  const double m = largura / 2 + 4;
  if (dy < 0) t = std::min(t, (s0.y - (b.y + m)) / -dy);
  if (dx < 0) t = std::min(t, (s0.x - (b.x + m)) / -dx);
  if (dx > 0) t = std::min(t, (b.x + b.w - m - s0.x) / dx);
  Pt e{s0.x + dx * t, s0.y + dy * t};
  p.bar(s0.x, s0.y, e.x, e.y, largura, fill);
  if (punho && t > 0.5) {
    double l = std::hypot(dx, dy), ux = dx / l, uy = dy / l;
    p.stroke(e.x - ux * 5 - uy * largura / 2, e.y - uy * 5 + ux * largura / 2,
             e.x - ux * 5 + uy * largura / 2, e.y - uy * 5 - ux * largura / 2, 2.5, kS);
  }
}

std::vector<Pt> tronco(bool menina, CorteCamisa c, double hem, double sink) {
  auto y = [sink](double v) { return v + sink; };
  if (c == regata)
    return {{46, y(150)}, {56, y(146)}, {60, y(158)}, {80, y(158)}, {84, y(146)},
            {94, y(150)}, {98, y(168)}, {98, hem},    {42, hem},    {42, y(168)}};
  if (menina) {
    if (c == blusa)
      return {{42, y(152)}, {60, y(145)}, {80, y(145)}, {98, y(152)},
              {92, 196},    {104, hem},   {36, hem},    {48, 196}};
    return {{42, y(152)}, {60, y(145)}, {80, y(145)}, {98, y(152)},
            {92, 190},    {95, hem},    {45, hem},    {48, 190}};
  }
  return {{40, y(152)},  {58, y(145)}, {70, y(152)}, {82, y(145)},
          {100, y(152)}, {100, hem},   {40, hem}};
}

// The cloth's print (over whatever base grey is painted so far).
void estampa_do_tecido(Pen& p, const Receita& r) {
  const unsigned s = r.semente;
  switch (Estampa(r.padrao)) {
    case listrada: {
      double per = 9 + s % 4, slope = (s >> 3) % 3 == 0 ? 0.6 : 0;
      estampar(p, listras(per, per * 0.45, slope), kS);
      break;
    }
    case bolinha:
      estampar(p, bolinhas(10 + (s >> 5) % 4, 2.4 + ((s >> 9) % 3) * 0.5), kS);
      break;
    case xadrez_e:
      estampar(p, xadrez(11 + (s >> 4) % 4, 5), kS);
      break;
    default:
      break;
  }
}

// The sleeves of one pose: under the body of the shirt, which covers their roots.
// v counts the keys of one cut: each has its own sleeve length, hem and neck.
void paint_mangas(Pen& p, bool menina, const Receita& r, int v, int pose) {
  const CorteCamisa c = corte_camisa(menina, r.corte);
  if (c == regata) return;
  const double sink = ombros_na_pose(pose);
  bool longas = c == longa || c == moletom;
  double w = c == blusa ? 22 : 19;
  const double frac = c == longa     ? 0.84
                      : c == moletom ? (v / 3 % 2 ? 0.66 : 0.84)
                                     : (v / 3 % 2 ? 0.46 : 0.32);
  manga(p, false, pose, frac, w, kB, longas);
  manga(p, true, pose, frac, w, kB, longas);
  double cr = c == blusa ? 15 : 12;
  p.oval(40, 164 + sink, cr, cr - 1, kB);
  p.oval(100, 164 + sink, cr, cr - 1, kB);
  estampa_do_tecido(p, r);
}

// Everything of a shirt but the sleeves; the same in every pose but the slump.
void paint_tronco(Pen& p, bool menina, const Receita& r, int v, double sink) {
  const CorteCamisa c = corte_camisa(menina, r.corte);
  const int f = r.acabamento;
  const unsigned s = r.semente;
  double hem = (menina ? 228 : 238) + ((v + v / 3) % 3 - 1) * 6;
  if (c == cropped) hem = 204 + (v % 2) * 6;
  forma(p, tronco(menina, c, hem, sink), kB, 2.5);
  if (c == moletom) {
    // The hood lies round the neck.
    forma(p,
          {{52, 148 + sink},
           {58, 140 + sink},
           {82, 140 + sink},
           {88, 148 + sink},
           {82, 162 + sink},
           {70, 166 + sink},
           {58, 162 + sink}},
          kB, 2.5);
    p.oval(70, 149 + sink, 10, 6, kS, 1.5);
  }
  estampa_do_tecido(p, r);
  // Cut details.
  switch (c) {
    case tee:
    case cropped:
    case longa: {
      // The neck by key: the cut's own, the other of crew and V, or a buttoned henley.
      const int gola = (v + (c == longa ? 1 : 0)) % 3;
      const bool redonda = (menina && c != longa) != (gola == 1);
      if (redonda) {
        // A ribbed collar, and inside it the shirt's back, below the neckline: a
        // whole ring would sit on the skin of the neck.
        auto arco = [&](double rx, double ry) {
          std::vector<Pt> v;
          for (int i = 0; i <= 12; ++i) {
            double a = M_PI * i / 12;
            v.push_back({70 + rx * std::cos(a), 146 + sink + ry * std::sin(a)});
          }
          return v;
        };
        // A henley's placket opens the collar: no back shows inside it.
        if (gola == 2)
          p.path(arco(11, 7), 3, kS);
        else
          forma(p, arco(11, 7), kS, 1.2);
        p.path(arco(15, 12), 2.5, kS);
      } else
        p.path({{59, 146 + sink}, {70, 156 + sink}, {81, 146 + sink}}, 4, kS);
      if (gola == 2) {
        p.rrect(67, 152 + sink, 73, 172 + sink, 2, kB, 1.4);
        for (int i = 0; i < 2; ++i) p.oval(70, 158 + i * 8 + sink, 1.6, 1.6, kS, 0.8);
      }
      break;
    }
    case regata:
      p.path({{57, 148 + sink}, {60, 158 + sink}, {80, 158 + sink}, {83, 148 + sink}}, 3, kS);
      p.path({{44, 152 + sink}, {44, 166 + sink}}, 2.5, kS);
      p.path({{96, 152 + sink}, {96, 166 + sink}}, 2.5, kS);
      break;
    case moletom: {
      double py = hem - 44;
      forma(p, {{54, py}, {86, py}, {92, py + 30}, {48, py + 30}}, kB, 2);
      p.stroke(54, py + 2, 86, py + 2, 2, kS);
      p.stroke(64, 164 + sink, 62, 186 + sink, 2, kO);
      p.stroke(76, 164 + sink, 78, 186 + sink, 2, kO);
      p.oval(62, 188 + sink, 2.5, 3, kS, 1);
      p.oval(78, 188 + sink, 2.5, 3, kS, 1);
      break;
    }
    case polo: {
      // Each polo its own placket (two to four buttons) and collar.
      const int botoes = 2 + v % 3;
      const Color gola = v % 2 ? kS : kB;
      p.rrect(66, 148 + sink, 74, 160 + botoes * 9 + sink, 2, kS, 1.5);
      for (int i = 0; i < botoes; ++i) p.oval(70, 158 + i * 9 + sink, 1.8, 1.8, kW, 1);
      forma(p, {{58, 145 + sink}, {70, 152 + sink}, {66, 162 + sink}, {54, 152 + sink}}, gola, 2);
      forma(p, {{82, 145 + sink}, {70, 152 + sink}, {74, 162 + sink}, {86, 152 + sink}}, gola, 2);
      break;
    }
    case blusa: {
      forma(p, {{70, 150 + sink}, {58, 146 + sink}, {54, 156 + sink}, {64, 162 + sink}}, kW, 2);
      forma(p, {{70, 150 + sink}, {82, 146 + sink}, {86, 156 + sink}, {76, 162 + sink}}, kW, 2);
      for (int i = 0; i < 3; ++i) p.oval(70, 168 + i * 11 + sink, 2, 2, kS, 1);
      p.path({{48, 196}, {92, 196}}, 2, kS);
      break;
    }
  }
  // The emblem prints and the trim.
  // A polo wears its emblem small, as a crest on the left chest.
  const bool crest = c == polo && Estampa(r.padrao) != numero;
  const double ex = crest ? 56 : 70;
  const double ey = crest          ? 176 + sink
                    : c == cropped ? 178 + sink
                                   : (menina ? 184 : 190) + (v % 2) * 8;
  const double ek = crest ? 0.75 : 1.2;
  switch (Estampa(r.padrao)) {
    case faixa:
      p.stroke(c == regata ? 43 : 41, hem - 6, c == regata ? 97 : 99, hem - 6, 8, kS);
      p.stroke(44, 172 + sink, 96, 172 + sink, 5, kS);
      break;
    case estrela:
      // A star in a round badge.
      if (!crest) p.ring(ex, ey, 21, 21, 2.5, kM);
      p.star(ex, ey, 15 * ek, kM);
      if (f >= 4) p.star(ex, ey, 7 * ek, kW);
      break;
    case numero:
      // A player's number, with the team's band above it.
      if (!crest) p.stroke(ex - 18, ey - 20, ex + 18, ey - 20, 3, kM);
      p.text(ex, ey + 1, std::to_string(2 + s % 98), int(26 * ek), kW);
      break;
    case coracao_e:
      heart(p, ex, ey, 14 * ek, kM);
      if (f >= 4) heart(p, ex, ey - 1, 7 * ek, kW, 0);
      if (!crest) heart(p, ex + 20, ey - 18, 6, kM, 1.5);
      break;
    default:
      break;
  }
  // Finish: each price band adds a touch.
  if (f >= 1) p.stroke(c == regata ? 43 : 42, hem - 2.5, c == regata ? 97 : 98, hem - 2.5, 3, kS);
  if (f >= 2 && c != regata) {
    p.path({{36, 172 + sink}, {44, 170 + sink}}, 2, kM);
    p.path({{104, 172 + sink}, {96, 170 + sink}}, 2, kM);
  }
  if (f >= 3) {
    if (c == tee || c == longa)
      p.rrect(78, 164 + sink, 90, 176 + sink, 2, kB, 1.5);
    else
      pontilhado(p, 48, hem - 8, 92, hem - 8, kM);
  }
  if (f >= 4) {
    pontilhado(p, 46, 156 + sink, 58, 150 + sink, kM);
    pontilhado(p, 94, 156 + sink, 82, 150 + sink, kM);
  }
  if (f >= 5) {
    p.oval(54, 174 + sink, 6, 6, kM, 1.5);
    p.star(54, 174 + sink, 4, kW);
    brilho(p, 88, 206, 5);
    brilho(p, 50, 214, 3.5);
  }
}

// The last few painted bodies of shirts, so the six poses of one shirt paint
// it once; bounded, so looking through the whole wardrobe keeps only these.
std::shared_ptr<const Canvas> camada(const std::string& key, Pen& like,
                                     const std::function<void(Pen&)>& paint) {
  static std::mutex m;
  static std::list<std::pair<std::string, std::shared_ptr<const Canvas>>> recent;
  constexpr std::size_t kMax = 4;
  {
    std::lock_guard<std::mutex> lock(m);
    for (auto it = recent.begin(); it != recent.end(); ++it)
      if (it->first == key) {
        recent.splice(recent.begin(), recent, it);
        return recent.front().second;
      }
  }
  Mapa q = mapa(like);
  auto c = std::make_shared<Canvas>(like.canvas().width(), like.canvas().height());
  Pen pen(*c, {q.bx, q.by, 0, 0}, q.s);
  paint(pen);
  std::lock_guard<std::mutex> lock(m);
  recent.emplace_front(key, c);
  if (recent.size() > kMax) recent.pop_back();
  return c;
}

// The cloth of a top: the first key's a plain light colour of its sex, the
// others one of the light cottons.
Color tom_da_camisa(bool menina, int key, const Receita& r) {
  static const Color cottons[] = {tom::manteiga, tom::ceu,   tom::menta, tom::rosa,
                                  tom::creme,    tom::lilas, tom::coral, tom::oliva};
  if (key == 1) return menina ? tom::lilas : tom::menta;
  return cottons[(r.semente >> 11) % 8];
}

const char* nome_camisa(CorteCamisa c) {
  static const char* const n[] = {"camiseta", "manga longa", "regata", "moletom",
                                  "polo",     "blusa",       "cropped"};
  return n[c];
}
const char* nome_estampa(int e) {
  static const char* const n[] = {"lisa",   "faixa",   "listras", "bolinhas",
                                  "xadrez", "estrela", "numero",  "coracao"};
  return n[e % 8];
}

}  // namespace

void registrar_camisas(bool menina) {
  Peca camisa = menina ? Peca::camisa_m : Peca::camisa;
  std::map<int, int> por_corte;
  for (int k = 1; k <= chaves_com_imagem(camisa); ++k) {
    Receita r = receita(camisa, k);
    const Linha& l = linha_da_peca(camisa);
    std::string name = imagem_catalogo(camisa, k);
    double scale = l.scale;
    // Six frames: the sleeves follow the body's poses over one painted body of the shirt.
    const Color cloth = tom_da_camisa(menina, k, r);
    const int v = por_corte[int(corte_camisa(menina, r.corte))]++;
    register_kit_sprite(name, kCaixaCamisa, l.dx, l.dy, scale, 6,
                        [menina, r, v, name, scale, cloth](Pen& p, int pose) {
                          paint_mangas(p, menina, r, v, pose);
                          double sink = ombros_na_pose(pose);
                          auto layer = camada(name + (sink > 0 ? "#1" : "#0"), p,
                                              [&](Pen& q) { paint_tronco(q, menina, r, v, sink); });
                          sobrepor(p.canvas(), *layer);
                          tingir(p.canvas(), cloth);
                          (void)scale;
                        });
  }
}

std::string descrever_camisa(bool menina, const Receita& r) {
  return std::string(nome_camisa(corte_camisa(menina, r.corte))) + " " + nome_estampa(r.padrao);
}

}  // namespace velmora::wardrobe
