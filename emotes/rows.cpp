/*
 * Builds the starting rows that emotes adjust through Row's chained setters, and samples pose
 * functions into keyframes. Those keyframes drive the painted strip and, through medida_topo,
 * terco and quarto, the face rows' shifts, so picture and face stay in step.
 */
#include "emotes/rows.h"

#include <algorithm>
#include <cmath>

#include "emotes/neutral_rows.h"

namespace velmora::emote_rows {

using C = CamadaEmote;

LinhaEmote neutra(bool menina, C c) {
  // The avatar's own row; every member states its own costume condition.
  LinhaEmote l = linha_neutra(menina ? SexoLinha::menina : SexoLinha::menino, c);
  l.cond = CondLinha::sempre;
  return l;
}

Row proprio(SexoLinha s) {
  Row r;
  r.l.sexo = s;
  return r;
}

Row traje(SexoLinha s, double nx, double ny) {
  Row r;
  r.l.sexo = s;
  r.l.camada = C::traje;
  r.l.cond = CondLinha::com_traje;
  r.l.dx = nx;
  r.l.dy = ny;
  r.l.escala = 1;
  return r;
}

double curva(const std::vector<std::pair<double, double>>& k, double f) {
  if (k.empty()) return 0;
  if (f <= k.front().first) return k.front().second;
  // Keys must be in rising frame order, as the first segment ending at or after f is used. Between
  // keys 13 and 15, frame 14 gives u = 0.5 before easing.
  for (std::size_t i = 0; i + 1 < k.size(); ++i)
    if (f <= k[i + 1].first) {
      double span = k[i + 1].first - k[i].first;
      double u = span <= 0 ? 1 : (f - k[i].first) / span;
      u = puppet::suave(u);
      return k[i].second + (k[i + 1].second - k[i].second) * u;
    }
  return k.back().second;
}

std::vector<puppet::Keyframe> por_quadro(int quadros, bool ciclo,
                                         const std::function<puppet::Pose(int)>& pose) {
  std::vector<puppet::Keyframe> k;
  // A cycle's last key stops short of 1, leaving room for the wrap: 16 frames end at 15/16. A
  // one-shot of 40 ends at 39/39.
  for (int f = 0; f < quadros; ++f)
    k.push_back({ciclo ? double(f) / quadros : double(f) / std::max(1, quadros - 1), pose(f),
                 puppet::Suave::linear});
  return k;
}

double quadro_camisa(const puppet::Pose& p) {
  bool e = p.braco_e > 70, d = p.braco_d > 70;
  if (e && d) return 1;  // both arms up
  if (d) return 4;       // the right one out, the left hanging
  return 0;
}

double medida_topo(const std::vector<puppet::Keyframe>& k, double f, int quadros) {
  // A drop of 8 measures 24 here, so terco gives 8 and quarto 6.
  return 3 * puppet::desvio_em(k, f, quadros, puppet::queda_cabeca, true);
}
double terco(const std::vector<puppet::Keyframe>& k, double f, int quadros) {
  return f <= 2 ? 0 : medida_topo(k, f, quadros) / 3;
}
double quarto(const std::vector<puppet::Keyframe>& k, double f, int quadros) {
  return f <= 2 ? 0 : medida_topo(k, f, quadros) / 4;
}

std::vector<Pt> oval_girado(Pt c, double ra, double rb, Pt u) {
  constexpr double kPi = 3.14159265358979323846;
  std::vector<Pt> pts;
  for (int i = 0; i < 24; ++i) {
    double a = i * 2 * kPi / 24, ca = std::cos(a) * ra, sa = std::sin(a) * rb;
    // u must have length 1, or the oval is scaled by it.
    pts.push_back({c.x + u.x * ca - u.y * sa, c.y + u.y * ca + u.x * sa});
  }
  return pts;
}

Pt unit(Pt a, Pt b) {
  // The floor makes coinciding points give {0, 0} instead of dividing by zero.
  double dx = b.x - a.x, dy = b.y - a.y, n = std::max(1e-6, std::hypot(dx, dy));
  return {dx / n, dy / n};
}

}  // namespace velmora::emote_rows
