#pragma once
// Helpers for telling an emote member's rows and poses: each row starts as
// the avatar's own (its neutral offset, scale and colour field) and is moved
// as the member says; poses are worked out frame by frame, so a strip's
// painted frame and the rows' shift at that frame come from one function.
#include <functional>
#include <utility>
#include <vector>

#include "emotes/engine.h"
#include "emotes/puppet.h"

namespace velmora::emote_rows {

// The layer's row in the avatar's neutral layout, for a sex.
LinhaEmote neutra(bool menina, CamadaEmote c);

// A row told as the layer's neutral one, moved as the member says.
struct Row {
  LinhaEmote l;
  Row& em(double x, double y) {
    l.dx = x;
    l.dy = y;
    return *this;
  }
  Row& se(CondLinha c) {
    l.cond = c;
    return *this;
  }
  Row& no_corpo() {
    l.ancora = Ancora::corpo;
    return *this;
  }
  // The row carries shift i of its part: added, or taken away with `menos`.
  Row& mais(int i) {
    l.desvio = i;
    l.sinal = 1;
    return *this;
  }
  Row& menos(int i) {
    l.desvio = i;
    l.sinal = -1;
    return *this;
  }
  Row& quadro(std::function<double(const ParteEmote&)> q) {
    l.quadro = std::move(q);
    return *this;
  }
  operator LinhaEmote() const { return l; }
};
inline Row bo(CamadaEmote c) { return {neutra(false, c)}; }
inline Row gi(CamadaEmote c) { return {neutra(true, c)}; }
Row proprio(SexoLinha s);
// The costume while a set is worn, drawn plainly at its anchor + nudge + its own offsets.
Row traje(SexoLinha s, double nx, double ny);

// A value eased between keys (frame, value); flat before the first and after the last.
double curva(const std::vector<std::pair<double, double>>& keys, double frame);
// One key per frame, so every painted frame is exactly the pose worked out for it.
std::vector<puppet::Keyframe> por_quadro(int quadros, bool ciclo,
                                         const std::function<puppet::Pose(int)>& pose);

// The avatar shirt's frame whose sleeves are nearest the pose's arms, so a
// raised arm does not come out of a hanging sleeve.
double quadro_camisa(const puppet::Pose& p);

// The top-edge measure of a looping head's frame: the distance its top edge
// stands below its place at rest, three times over, so that the third the
// face rows move by is the painted head's own drop.
double medida_topo(const std::vector<puppet::Keyframe>& keys, double frame, int quadros);
// The face shifts of such a head: nothing up to frame 2, then a third (t) or a quarter (q).
double terco(const std::vector<puppet::Keyframe>& keys, double frame, int quadros);
double quarto(const std::vector<puppet::Keyframe>& keys, double frame, int quadros);

// Drawing helpers: an oval turned along the unit direction u, the unit vector from a to b.
std::vector<Pt> oval_girado(Pt c, double ra, double rb, Pt u);
Pt unit(Pt a, Pt b);

}  // namespace velmora::emote_rows
