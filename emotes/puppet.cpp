/*
 * Turns keyframed poses into painted figure strips and into the numbers that keep clothes aligned
 * with them. pose_em picks and blends the keys for a frame, esqueleto turns the resulting angles
 * and offsets into joint points, and the painters draw limbs, torso and head from those points.
 * registrar_tira and registrar_figura wrap that path in painters kept with the sprite, so the key
 * tables must outlive the registering call. desvio_em and poses_da_camisa start from the same
 * pose_em, so a change there moves body and clothes together. Y grows downward, and the order of
 * painting decides what covers what.
 */
#include "emotes/puppet.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/sprites.h"
#include "startup/artkit.h"

namespace velmora::puppet {

// Smoothstep: the slope is zero at both ends, so a move starts and stops at rest. A quarter of the
// way in gives 0.0625 * 2.5 = 0.156.
double suave(double u) {
  u = std::clamp(u, 0.0, 1.0);
  return u * u * (3 - 2 * u);
}

namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180; }
double deg(double r) { return r * 180 / kPi; }

// The avatar body's measures (avatar/figure_kit.cpp paints the same figure).
constexpr Pt kQuadril{70, 232};
constexpr double kTronco = 86;  // hips to the top of the torso
constexpr double kLarguraTronco = 52;
constexpr double kPescoco = 94;  // hips to the neck's middle
constexpr double kOmbroX = 24, kOmbroY = 74;
constexpr double kCabeca = 146;  // hips to the head's centre
constexpr double kBraco = 36, kAntebraco = 35.8, kLarguraBraco = 15;
constexpr double kQuadrilX = 12.5, kQuadrilY = 11;
constexpr double kCoxa = 30, kCanela = 30, kLarguraPerna = 21;

// A local static is built on the first call, so the list is ready whichever registration runs
// first.
std::vector<std::string>& lista() {
  static std::vector<std::string> v;
  return v;
}

// For segura the 0 keeps the blend on the earlier key; pose_em must step past this function at the
// segment's end, or the next key would not be reached at its own time.
double ease(double u, Suave s) {
  switch (s) {
    case Suave::linear:
      return u;
    case Suave::segura:
      return 0;
    case Suave::suave:
      break;
  }
  return suave(u);
}

// Every number of a pose, for blending.
constexpr double Pose::*kCampos[] = {
    &Pose::raiz_x,          &Pose::raiz_y,         &Pose::peito,           &Pose::inclina,
    &Pose::cabeca_x,        &Pose::cabeca_y,       &Pose::braco_e,         &Pose::cotovelo_e,
    &Pose::braco_d,         &Pose::cotovelo_d,     &Pose::perna_e,         &Pose::joelho_e,
    &Pose::perna_d,         &Pose::joelho_d,       &Pose::pes_y,           &Pose::mao_aberta_e,
    &Pose::mao_aberta_d,    &Pose::olhos_fechados, &Pose::boca_aberta,     &Pose::enc_braco_e,
    &Pose::enc_antebraco_e, &Pose::enc_braco_d,    &Pose::enc_antebraco_d, &Pose::cabeca_giro};

// Blends through kCampos, so a field added to Pose but not listed there would fall back to its
// default in a blended pose. With k = 0.5, a cabeca_y going from 0 to 6 comes out as 3.
Pose mistura(const Pose& a, const Pose& b, double k) {
  Pose out;
  for (auto c : kCampos) out.*c = a.*c + (b.*c - a.*c) * k;
  return out;
}

Pt soma(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt escala(Pt a, double k) { return {a.x * k, a.y * k}; }
// A point given from the hips, turned by the lean.
Pt girar(Pt base, Pt rel, double ang) {
  // With y downward, a positive angle carries a point above the base to the right: (0, -86) turned
  // by 10 degrees lands about 15 pixels right of it.
  double c = std::cos(rad(ang)), s = std::sin(rad(ang));
  return {base.x + rel.x * c - rel.y * s, base.y + rel.x * s + rel.y * c};
}
// A limb's direction: angle from straight down, positive away from the middle.
Pt dir(double ang, bool direita) {
  // The sine is mirrored for the left limb, so equal angles give symmetrical limbs: 0 is (0, 1)
  // for both, 90 is (1, 0) on the right and (-1, 0) on the left.
  double s = std::sin(rad(ang)), c = std::cos(rad(ang));
  return {direita ? s : -s, c};
}

// A rounded rectangle as a polygon (so it can lean).
std::vector<Pt> caixa_redonda(Pt base, double w, double h0, double h1, double r, double ang) {
  // h0 is the lower edge and h1 the upper one, both relative to base, so h0 must be the larger.
  // The radius has to fit in half of the width and height, or the corner arcs would cross.
  std::vector<Pt> pts;
  double x0 = -w / 2, x1 = w / 2;
  struct Canto {
    double cx, cy, a0;
  };
  // The corners run top right, bottom right, bottom left, top left, with each arc starting at the
  // angle where the previous one ended; another order would make the outline cross itself.
  const Canto cantos[4] = {
      {x1 - r, h1 + r, -90}, {x1 - r, h0 - r, 0}, {x0 + r, h0 - r, 90}, {x0 + r, h1 + r, 180}};
  for (const Canto& k : cantos)
    for (int i = 0; i <= 6; ++i) {
      // Seven points 15 degrees apart cover the quarter circle with both ends included, which
      // makes 28 points for the box.
      double a = rad(k.a0 + i * 15);
      pts.push_back(girar(base, {k.cx + r * std::cos(a), k.cy + r * std::sin(a)}, ang));
    }
  return pts;
}

Color rgb(int r, int g, int b) { return make_color_rgb(r, g, b); }

// A limb through its joints: the whole outline first, then the fill, so no
// seam shows at a joint.
void membro(Pen& p, std::initializer_list<Pt> juntas, double w, Color pele) {
  constexpr double ow = 2.5;
  for (int pass = 0; pass < 2; ++pass) {
    // For an arm 15 wide, the first pass lays a shape 20 wide in the outline colour and the second
    // leaves 2.5 of it showing on either side.
    double lw = pass == 0 ? w + 2 * ow : w;
    Color c = pass == 0 ? kit::outline : pele;
    const Pt* prev = nullptr;
    for (const Pt& j : juntas) {
      // The disc at the joint fills the wedge two bars leave open when the limb bends, and rounds
      // the limb's ends.
      p.oval(j.x, j.y, lw / 2, lw / 2, c, 0);
      if (prev) p.bar(prev->x, prev->y, j.x, j.y, lw, c, 0);
      prev = &j;
    }
  }
}

void perna(Pen& p, Pt q, Pt j, Pt t, bool direita, Color pele) {
  membro(p, {q, j, t}, kLarguraPerna, pele);
  // The foot is painted after the leg so that it covers the ankle's round end, and is shifted 2.5
  // pixels outward.
  p.oval(t.x + (direita ? 2.5 : -2.5), t.y + 10, 13, 7, pele);
}

// A closed hand: the fist along the forearm, the folded fingers' creases at
// its end and the thumb across them on the side towards the body's middle
// (seen from the back of the hand while the arm hangs).
void punho(Pen& p, Pt pulso, Pt u, bool direita, Color pele) {
  // For a hanging arm u is (0, 1), so this is (-1, 0) on the right arm and (1, 0) on the left:
  // towards the middle in both cases.
  Pt w = direita ? Pt{-u.y, u.x} : Pt{u.y, -u.x};  // across the hand, towards the thumb
  auto em = [&](double ao_longo, double atraves) {
    return soma(pulso, soma(escala(u, ao_longo), escala(w, atraves)));
  };
  Pt a = em(0, 0), b = em(5, 0);
  p.bar(a.x, a.y, b.x, b.y, 19, pele, 2.5);
  Color vinco = shade(pele, -0.4);
  for (double k : {-4.0, 0.0, 4.0}) {
    Pt c0 = em(6.5, k), c1 = em(12.5, k);
    p.stroke(c0.x, c0.y, c1.x, c1.y, 1.9, vinco);
  }
  Pt t0 = em(-0.5, 7), t1 = em(4.5, 3.5);
  p.bar(t0.x, t0.y, t1.x, t1.y, 7, pele, 1.6);
}

void mao(Pen& p, Pt cot, Pt pulso, double aberta, bool direita, Color pele) {
  double dx = pulso.x - cot.x, dy = pulso.y - cot.y, n = std::hypot(dx, dy);
  // Elbow and wrist on the same point would divide by zero; with n = 1 the direction becomes
  // nearly zero instead.
  if (n < 1e-6) n = 1;
  Pt u{dx / n, dy / n}, v{-u.y, u.x};
  // The hand has two drawings and no shape in between, so a blend from closed to open switches
  // when the value reaches 0.5.
  if (aberta < 0.5) {
    punho(p, pulso, u, direita, pele);
    return;
  }
  // An open hand: the palm and four fingers going on along the forearm.
  Pt palma = soma(pulso, escala(u, 4));
  for (int i = 0; i < 4; ++i) {
    // The four fingers sit at -6.9, -2.3, 2.3 and 6.9 across the palm; their tips spread by a
    // further 35 percent of that, and the outer two are shorter.
    double lado = (i - 1.5) * 4.6;
    double comp = i == 0 || i == 3 ? 13 : 16;
    Pt base = soma(palma, escala(v, lado));
    Pt ponta = soma(base, soma(escala(u, comp), escala(v, lado * 0.35)));
    p.bar(base.x, base.y, ponta.x, ponta.y, 5.5, pele, 1.8);
  }
  p.oval(palma.x, palma.y, 11, 11, pele, 2.2);
  // The thumb, on the side towards the body's middle.
  Pt dedao = soma(palma, soma(escala(v, -12), escala(u, 3)));
  p.bar(palma.x - v.x * 6, palma.y - v.y * 6, dedao.x, dedao.y, 6, pele, 1.8);
  // The palm painted again over the fingers' roots.
  p.oval(palma.x, palma.y, 10, 10, pele, 0);
}

// The hand comes after the limb so that it covers the round end at the wrist.
void braco(Pen& p, const Esqueleto& e, const Pose& pose, bool direita, Color pele) {
  Pt o = direita ? e.ombro_d : e.ombro_e, c = direita ? e.cotovelo_d : e.cotovelo_e,
     w = direita ? e.pulso_d : e.pulso_e;
  membro(p, {o, c, w}, kLarguraBraco, pele);
  mao(p, c, w, direita ? pose.mao_aberta_d : pose.mao_aberta_e, direita, pele);
}

// The legs go first so that the torso hides the tops of the thighs. Without legs the shorts are
// left out too, since a part drawing the upper body would otherwise paint them over a separate
// legs part.
void corpo(Pen& p, const Esqueleto& e, const Pose& pose, Color pele, bool com_pernas) {
  Color escuro = shade(pele, -0.18);
  if (com_pernas) {
    perna(p, e.quadril_e, e.joelho_e, e.tornozelo_e, false, pele);
    perna(p, e.quadril_d, e.joelho_d, e.tornozelo_d, true, pele);
  }
  // Torso with plain shorts over the hips, then the neck.
  p.shape(caixa_redonda(e.quadril, kLarguraTronco, 0, -kTronco - pose.peito, 16, pose.inclina),
          pele);
  if (com_pernas) {
    // The shorts stay upright while the torso leans, because the leg joints under them do not turn
    // with the lean either.
    Pt q = e.quadril;
    p.rrect(q.x - 26, q.y - 18, q.x + 26, q.y + 14, 7, rgb(0x33, 0x44, 0x77));
  }
  // In the neutral pose the neck spans 80 to 108 above the hips. The torso ends at 86 and the head
  // reaches down to 99, so it overlaps both and no gap opens between them.
  Pt n = e.pescoco;
  p.shape(caixa_redonda(n, 18, 14, -14, 6, pose.inclina), escuro, 0);
}

// The ears are painted before the head, which hides their inner part. The tilt moves the centres
// of the features through H, while the ovals themselves stay upright.
void cabeca(Pen& p, const Esqueleto& e, const Pose& pose, Color pele, bool rosto) {
  Color escuro = shade(pele, -0.18);
  // A point of the face, turned with the head's tilt.
  auto H = [&](double dx, double dy) { return girar(e.cabeca, {dx, dy}, pose.cabeca_giro); };
  for (double sx : {-49.0, 49.0}) {
    Pt o = H(sx, 6);
    p.oval(o.x, o.y, 10, 11, pele);
  }
  Pt h = e.cabeca;
  p.oval(h.x, h.y, 50, 47, pele, 3);
  Pt n = H(0, 19);
  p.oval(n.x, n.y, 5, 4, escuro, 0);
  for (double sx : {-30.0, 30.0}) {
    Pt c = H(sx, 22);
    p.oval(c.x, c.y, 8, 5, rgb(0xF0, 0x70, 0x70), 0, 0.3);
  }
  // Ears, nose and cheeks are already down at this point; a dressed figure gets its eyes, brows
  // and mouth from the outfit rows, and painting them here would double them.
  if (!rosto) return;
  // The undressed figure's own face (the avatar's comes from its rows).
  Color tinta = rgb(0x2A, 0x1E, 0x1A);
  for (double sx : {-17.0, 17.0}) {
    if (pose.olhos_fechados > 0.5) {
      p.path({H(sx - 7, 4), H(sx, 7), H(sx + 7, 4)}, 3, tinta);
    } else {
      Pt o = H(sx, 4), i = H(sx, 5);
      p.oval(o.x, o.y, 6, 7.5, c_white, 2);
      p.oval(i.x, i.y, 3.5, 4, tinta, 0);
    }
    Pt b0 = H(sx - 8, -12), b1 = H(sx + 8, -13);
    p.stroke(b0.x, b0.y, b1.x, b1.y, 3.5, tinta);
  }
  // Up to 0.1 the mouth is a closed curve; above that it is an oval whose vertical radius grows
  // from about 3.7 to 10.
  double abre = std::clamp(pose.boca_aberta, 0.0, 1.0);
  if (abre > 0.1) {
    Pt b = H(0, 32);
    p.oval(b.x, b.y, 9, 3 + 7 * abre, rgb(0x8A, 0x24, 0x2E), 2);
  } else {
    p.path({H(-9, 30), H(0, 34), H(9, 30)}, 3, tinta);
  }
}

}  // namespace

// --- poses ---------------------------------------------------------------------------

Pose pose_em(const std::vector<Keyframe>& keys, double frame, int frames, bool ciclo) {
  // Keys must be in rising order of t, as the search takes the first segment that ends at or after
  // u. An empty table gives the neutral pose.
  if (keys.empty()) return Pose{};
  // The frame count is tested here because a strip of one frame would divide by zero below.
  if (keys.size() == 1 || frames <= 1) return keys.front().pose;
  // For 16 frames, frame 15 is 15/16 = 0.9375 in a cycle, leaving a step back to the first frame,
  // but 15/15 = 1 in a plain strip, which ends on the last key.
  double u = ciclo ? frame / frames : frame / (frames - 1);
  // Subtracting the floor wraps frames beyond the strip, and negative ones, back into the loop.
  if (ciclo) u -= std::floor(u);
  u = std::clamp(u, 0.0, 1.0);
  if (u <= keys.front().t) return keys.front().pose;
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const Keyframe& a = keys[i];
    const Keyframe& b = keys[i + 1];
    if (u > b.t) continue;
    double span = b.t - a.t;
    double k = span <= 0 ? 1 : (u - a.t) / span;
    if (u >= b.t) k = 1;
    // At the segment's end the factor 1 is passed directly, since ease would return 0 for a held
    // key and the pose would stay one frame too long.
    return mistura(a.pose, b.pose, k >= 1 ? 1 : ease(k, a.ate_o_proximo));
  }
  // Past the last key: a cycle goes back towards the first.
  if (ciclo) {
    // The closing stretch runs from the last key to t = 1. With keys at 0 and 0.5 over 16 frames,
    // frame 12 is u = 0.75, half of the way back to the first pose.
    const Keyframe& a = keys.back();
    double span = 1 - a.t;
    double k = span <= 0 ? 1 : (u - a.t) / span;
    return mistura(a.pose, keys.front().pose, ease(k, a.ate_o_proximo));
  }
  return keys.back().pose;
}

double desvio_em(const std::vector<Keyframe>& keys, double frame, int frames,
                 const std::function<double(const Pose&)>& medida, bool ciclo) {
  // The small subtraction keeps rounding noise from pushing a whole frame up to the next:
  // 3.0000000001 stays 3, while 3.2 becomes 4.
  double f = std::ceil(frame - 1e-9);
  // In a cycle the rounded frame may equal the frame count, and pose_em wraps it to the first
  // frame; a plain strip has to stop at its last one.
  if (!ciclo) f = std::min(f, double(frames - 1));
  return medida(pose_em(keys, f, frames, ciclo));
}

// Builds the joints outward from the root, so hips come before shoulders, elbows and wrists. In
// the neutral pose the right shoulder is at (94, 158) and its elbow at about (102, 193).
Esqueleto esqueleto(const Pose& p) {
  Esqueleto e;
  Pt raiz{p.raiz_x, p.raiz_y};
  e.raiz = raiz;
  e.quadril = soma(kQuadril, raiz);
  e.peito = girar(e.quadril, {0, -kTronco - p.peito}, p.inclina);
  e.pescoco = girar(e.quadril, {0, -kPescoco - p.peito}, p.inclina);
  // The head's own shift is added after the lean, so it runs along the screen's axes and not along
  // the tilted torso.
  e.cabeca = soma(girar(e.quadril, {0, -kCabeca - p.peito}, p.inclina), {p.cabeca_x, p.cabeca_y});
  e.ombro_e = girar(e.quadril, {-kOmbroX, -kOmbroY - p.peito}, p.inclina);
  e.ombro_d = girar(e.quadril, {kOmbroX, -kOmbroY - p.peito}, p.inclina);
  e.cotovelo_e = soma(e.ombro_e, escala(dir(p.braco_e, false), kBraco * p.enc_braco_e));
  e.cotovelo_d = soma(e.ombro_d, escala(dir(p.braco_d, true), kBraco * p.enc_braco_d));
  // The forearm's angle is the upper arm's plus the elbow's bend, so turning the upper arm swings
  // the whole arm.
  e.pulso_e = soma(e.cotovelo_e,
                   escala(dir(p.braco_e + p.cotovelo_e, false), kAntebraco * p.enc_antebraco_e));
  e.pulso_d = soma(e.cotovelo_d,
                   escala(dir(p.braco_d + p.cotovelo_d, true), kAntebraco * p.enc_antebraco_d));
  // The leg joints hang from the hips without the lean, which keeps the feet in place when the
  // upper body tilts.
  e.quadril_e = soma(e.quadril, {-kQuadrilX, kQuadrilY});
  e.quadril_d = soma(e.quadril, {kQuadrilX, kQuadrilY});
  e.joelho_e = soma(e.quadril_e, escala(dir(p.perna_e, false), kCoxa));
  e.joelho_d = soma(e.quadril_d, escala(dir(p.perna_d, true), kCoxa));
  // pes_y lengthens the shin along its own direction, so the feet go straight down just when the
  // shin is vertical.
  e.tornozelo_e = soma(e.joelho_e, escala(dir(p.perna_e + p.joelho_e, false), kCanela + p.pes_y));
  e.tornozelo_d = soma(e.joelho_d, escala(dir(p.perna_d + p.joelho_d, true), kCanela + p.pes_y));
  return e;
}

// Both measures compare finished skeletons, so a shift of the root or a lean counts as well as the
// head's or chest's own field. The subtraction is reversed for the chest because y grows downward.
double queda_cabeca(const Pose& p) { return esqueleto(p).cabeca.y - esqueleto(Pose{}).cabeca.y; }
double subida_peito(const Pose& p) { return esqueleto(Pose{}).peito.y - esqueleto(p).peito.y; }

// Solves the arm as a triangle of two known bones. The shoulder is read from the pose as given, so
// set root, lean and chest lift before calling. Full bone lengths are assumed and the enc fields
// left untouched; the hand meets a reachable target when those are 1.
Pose com_mao_em(Pose p, bool direita, Pt alvo) {
  Esqueleto e = esqueleto(p);
  Pt s = direita ? e.ombro_d : e.ombro_e;
  double dx = alvo.x - s.x, dy = alvo.y - s.y;
  // Keeps the triangle solvable: the distance stays between 0.21 and 71.79. For a target further
  // away the hand stops on the line towards it.
  double d = std::clamp(std::hypot(dx, dy), std::abs(kBraco - kAntebraco) + 0.01,
                        kBraco + kAntebraco - 0.01);
  double phi = std::atan2(dy, dx);
  // Law of cosines for the angle at the shoulder: at a distance of 50 it is acos(2514.36 / 3600),
  // about 46 degrees. The outer clamp keeps rounding from handing acos a value outside its range.
  double alfa = std::acos(std::clamp(
      (kBraco * kBraco + d * d - kAntebraco * kAntebraco) / (2 * kBraco * d), -1.0, 1.0));
  // Of the two elbows, the one further out from the body's middle.
  Pt e1{s.x + kBraco * std::cos(phi + alfa), s.y + kBraco * std::sin(phi + alfa)};
  Pt e2{s.x + kBraco * std::cos(phi - alfa), s.y + kBraco * std::sin(phi - alfa)};
  Pt cot = (direita ? e1.x > e2.x : e1.x < e2.x) ? e1 : e2;
  Pt w{s.x + d * std::cos(phi), s.y + d * std::sin(phi)};
  // The inverse of dir: atan2 takes x before y because angles are measured from straight down,
  // with the left side mirrored.
  auto angulo = [direita](Pt a, Pt b) {
    double vx = b.x - a.x, vy = b.y - a.y;
    return deg(std::atan2(direita ? vx : -vx, vy));
  };
  double sup = angulo(s, cot), inf = angulo(cot, w);
  // Not wrapped: keys made one after another blend through the short way.
  double bend = inf - sup;
  (direita ? p.braco_d : p.braco_e) = sup;
  (direita ? p.cotovelo_d : p.cotovelo_e) = bend;
  return p;
}

// Nothing is solved here: the given elbow fixes both angles, and the seen lengths make the bones
// fit. As above, the shoulder depends on the body fields already in the pose.
Pose com_mao_em(Pose p, bool direita, Pt alvo, Pt cotovelo) {
  Esqueleto e = esqueleto(p);
  Pt s = direita ? e.ombro_d : e.ombro_e;
  auto angulo = [direita](Pt a, Pt b) {
    double vx = b.x - a.x, vy = b.y - a.y;
    return deg(std::atan2(direita ? vx : -vx, vy));
  };
  double sup = angulo(s, cotovelo), inf = angulo(cotovelo, alvo);
  // Not wrapped: keys made one after another blend through the short way.
  double bend = inf - sup;
  auto enc = [](Pt a, Pt b, double len) {
    // An elbow seen 18 pixels from the shoulder gives 18 / 36 = 0.5. Once the limit cuts in, the
    // angle still holds but the joint no longer lands on the given point.
    return std::clamp(std::hypot(b.x - a.x, b.y - a.y) / len, 0.25, 1.2);
  };
  (direita ? p.braco_d : p.braco_e) = sup;
  (direita ? p.cotovelo_d : p.cotovelo_e) = bend;
  (direita ? p.enc_braco_d : p.enc_braco_e) = enc(s, cotovelo, kBraco);
  (direita ? p.enc_antebraco_d : p.enc_antebraco_e) = enc(cotovelo, alvo, kAntebraco);
  return p;
}

// --- painting ------------------------------------------------------------------------

namespace {

// Calls within a case run from back to front: body, head, then arms, so that a raised hand shows
// over the face.
void pintar_membro(Pen& pen, const Pose& pose, Membro m, int tom, bool rosto) {
  Color pele = tom_de_pele(tom);
  Esqueleto e = esqueleto(pose);
  switch (m) {
    case Membro::corpo:
      corpo(pen, e, pose, pele, true);
      break;
    case Membro::pernas:
      perna(pen, e.quadril_e, e.joelho_e, e.tornozelo_e, false, pele);
      perna(pen, e.quadril_d, e.joelho_d, e.tornozelo_d, true, pele);
      break;
    case Membro::cabeca:
      cabeca(pen, e, pose, pele, rosto);
      break;
    case Membro::bracos:
      braco(pen, e, pose, false, pele);
      braco(pen, e, pose, true, pele);
      break;
    case Membro::braco_e:
      braco(pen, e, pose, false, pele);
      break;
    case Membro::braco_d:
      braco(pen, e, pose, true, pele);
      break;
    case Membro::tronco:
      corpo(pen, e, pose, pele, false);
      cabeca(pen, e, pose, pele, rosto);
      braco(pen, e, pose, false, pele);
      braco(pen, e, pose, true, pele);
      break;
    case Membro::sem_cabeca:
      corpo(pen, e, pose, pele, true);
      braco(pen, e, pose, false, pele);
      braco(pen, e, pose, true, pele);
      break;
    case Membro::inteiro:
      corpo(pen, e, pose, pele, true);
      cabeca(pen, e, pose, pele, rosto);
      braco(pen, e, pose, false, pele);
      braco(pen, e, pose, true, pele);
      break;
  }
}

}  // namespace

// Leaves the bare face out, for strips whose eyes and mouth come from the outfit rows.
void pintar(Pen& pen, const Pose& pose, Membro m, int tom) {
  pintar_membro(pen, pose, m, tom, false);
}
void pintar(Pen& pen, const Pose& pose, Membro m, int tom, bool rosto) {
  pintar_membro(pen, pose, m, tom, rosto);
}

// --- strips ---------------------------------------------------------------------------

namespace {

// The box is in avatar pixels and esc is avatar pixels per image pixel, so sizes are divided by
// it: 260 at 0.46 is 565.2, rounded up to 566 so the edge is not cut. The origin puts the avatar's
// position at the same spot inside the image.
void registrar(const std::string& nome, Box caixa, double esc, int frames,
               std::function<void(Pen&, int)> paint) {
  SpriteDef d;
  d.name = nome;
  d.width = int(std::ceil(caixa.w / esc));
  d.height = int(std::ceil(caixa.h / esc));
  d.xorig = -caixa.x / esc;
  d.yorig = -caixa.y / esc;
  d.frames = std::max(1, frames);
  // Many frames of six tones, of which a game shows one tone: painted when drawn.
  d.paint_ahead = false;
  // Captured by value, because the painter runs after this function has returned.
  d.paint = [caixa, esc, paint](Canvas& c, int f) {
    Pen pen(c, caixa, esc);
    paint(pen, f);
  };
  sprite_register(std::move(d));
  // Registering a name again replaces nothing here and adds no second entry, so the contact sheets
  // list it once.
  if (std::find(lista().begin(), lista().end(), nome) == lista().end()) lista().push_back(nome);
}

}  // namespace

void registrar_tira(const std::string& base, Membro m, std::vector<Keyframe> keys, int frames,
                    bool ciclo, Box caixa) {
  registrar_tira(base, m, std::move(keys), frames, ciclo, caixa, nullptr, nullptr);
}

void registrar_tira(const std::string& base, Membro m, std::vector<Keyframe> keys, int frames,
                    bool ciclo, Box caixa, Extra antes, Extra depois) {
  // The six tones share one table, kept alive by the painters that hold it.
  auto tabela = std::make_shared<const std::vector<Keyframe>>(std::move(keys));
  for (int t = 0; t < 6; ++t)
    registrar(base + std::to_string(t + 1), caixa, 0.46, frames,
              [tabela, m, frames, ciclo, t, antes, depois](Pen& pen, int f) {
                // The name's number is one above the tone: strip 1 paints tone 0. antes goes under
                // the member and depois over it, both with the pose of that same frame.
                Pose pose = pose_em(*tabela, f, frames, ciclo);
                if (antes) antes(pen, pose, f, t);
                pintar(pen, pose, m, t);
                if (depois) depois(pen, pose, f, t);
              });
}

// The two extra painters come in the opposite order to registrar_tira: depois first, then antes.
// Both have the same type, so swapping them compiles.
void registrar_figura(const std::string& nome, std::vector<Keyframe> keys, int frames, bool ciclo,
                      Box caixa, Extra depois, Extra antes) {
  auto tabela = std::make_shared<const std::vector<Keyframe>>(std::move(keys));
  // registrar divides by its scale, so the inverse is passed: a box 260 wide becomes 135.2, hence
  // 136 image pixels.
  registrar("spr_corpo_taunt_" + nome, caixa, 1 / kEscalaFigura, frames,
            [tabela, frames, ciclo, depois, antes](Pen& pen, int f) {
              Pose pose = pose_em(*tabela, f, frames, ciclo);
              if (antes) antes(pen, pose, f, kTomFigura);
              pintar_membro(pen, pose, Membro::inteiro, kTomFigura, true);
              if (depois) depois(pen, pose, f, kTomFigura);
            });
}

// Registers directly with the sprite system and so does not appear in tiras().
void registrar_figura_pintada(const std::string& nome, int w, int h, double xo, double yo,
                              int frames, std::function<void(Canvas&, int)> paint) {
  const double k = kEscalaFigura;
  sprite_register(nome, int(std::ceil(w * k)), int(std::ceil(h * k)), std::max(1, frames), xo * k,
                  yo * k, [w, h, k, paint](Canvas& c, int f) {
                    // The painter works at full size on a temporary canvas, which is then shrunk,
                    // so its coordinates need no scaling: a 200 x 300 picture is registered as 104
                    // x 156.
                    Canvas inteira(w, h);
                    paint(inteira, f);
                    c.draw_scaled(inteira, 0, 0, k, k);
                  });
}

std::vector<int> poses_da_camisa(const std::vector<Keyframe>& keys, int frames, bool ciclo) {
  constexpr int kPosesCorpo = 6;  // the avatar body's poses, one shirt frame each
  const Esqueleto neutro = esqueleto(Pose{});
  std::vector<int> out;
  for (int f = 0; f < std::max(1, frames); ++f) {
    Esqueleto e = esqueleto(pose_em(keys, f, frames, ciclo));
    // A sleeve covers the upper arm: compare its direction with each pose's
    // straight arm, shoulder to hand.
    int melhor = 0;
    // Starts above any possible sum, which is at most two half turns, so the first pose is taken
    // as the initial best.
    double menor = 1e18;
    for (int pose = 0; pose < kPosesCorpo; ++pose) {
      double d = 0;
      for (bool dir : {false, true}) {
        Pt o = dir ? neutro.ombro_d : neutro.ombro_e, m = mao_na_pose(pose, dir);
        Pt s = dir ? e.ombro_d : e.ombro_e, c = dir ? e.cotovelo_d : e.cotovelo_e;
        double a = std::atan2(m.y - o.y, m.x - o.x) - std::atan2(c.y - s.y, c.x - s.x);
        // The remainder folds the difference into half a turn either way, so directions 350
        // degrees apart count as 10.
        d += std::fabs(std::remainder(a, 2 * kPi));
      }
      // The margin gives ties to the lower pose number, so rounding noise cannot make the shirt
      // flicker between equal poses.
      if (d < menor - 1e-9) {
        menor = d;
        melhor = pose;
      }
    }
    out.push_back(melhor);
  }
  return out;
}

// Hands out the live list in order of first registration; names registered later show up through
// the same reference.
const std::vector<std::string>& tiras() { return lista(); }

}  // namespace velmora::puppet
