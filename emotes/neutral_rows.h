#pragma once
// The avatar's own rows as emote rows: each layer at the offset, scale,
// colour field and costume condition it has when the avatar stands still.
// An emote that moves a row a few pixels says only where it goes.
#include "emotes/engine.h"

namespace velmora {

// The row of a layer for one sex (not ambos; the own frame is a plain row).
LinhaEmote linha_neutra(SexoLinha sexo, CamadaEmote camada);
// The same row at another offset.
LinhaEmote desloca(LinhaEmote l, double dx, double dy);
// The same row anchored at the partner body.
LinhaEmote no_corpo(LinhaEmote l);

}  // namespace velmora
