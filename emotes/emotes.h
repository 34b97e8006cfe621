#pragma once
// The body emotes: the engine, the puppet kit's strips and every emote.
namespace velmora {

// Registers the engine's hooks and every emote; called by the composition root.
void register_emotes();

// Each emote's own registration (its part kinds, strips, figure and definition).
void registrar_facepalm();
void registrar_fireworks_roar();
void registrar_prototipos();  // obj_body, obj_body_head
void registrar_deal_foto();
void registrar_lendo_malabarismo();
void registrar_musculos_forca_ligando();
void registrar_risada_level();
void registrar_jetpack_tchau();
void registrar_basket_beleza();

}  // namespace velmora
