#pragma once
// The puppet kit: the emotes' bare figure, a skeleton in the avatar's frame
// (pixels from the avatar's position at the avatar scale 0.46) whose neutral
// pose is the avatar's own body image, so the outfit rows told at the neutral
// offsets sit on it. An emote is a keyframe table of poses, eased to any
// frame count; the same pose gives the painted member and the rows' shifts,
// so the clothes follow the figure by construction.
#include <functional>
#include <string>
#include <vector>

#include "avatar/figure_kit.h"
#include "platform/canvas.h"

namespace velmora::puppet {

// Angles in degrees. A limb's angle is measured from straight down,
// positive away from the body's middle (the figure's left limb turns to
// screen left, the right one to screen right); the lower limb's bend is
// added to the upper one's (positive also outward).
inline constexpr double kBracoNeutro = 12.9;  // the avatar's hanging arms

struct Pose {
  double raiz_x = 0, raiz_y = 0;      // the whole figure
  double peito = 0;                   // chest lift: torso top, neck, shoulders and head go up
  double inclina = 0;                 // upper body lean about the hips (+: to screen right)
  double cabeca_x = 0, cabeca_y = 0;  // the head from the neck (+y: down)
  double cabeca_giro = 0;  // the head tilted about its centre (+: its top to screen right)
  double braco_e = kBracoNeutro, cotovelo_e = 0;
  double braco_d = kBracoNeutro, cotovelo_d = 0;
  // Seen lengths of the arm's two bones (1: as long as the avatar's; shorter
  // when a bone points at the viewer, a little longer to reach the face).
  double enc_braco_e = 1, enc_antebraco_e = 1, enc_braco_d = 1, enc_antebraco_d = 1;
  double perna_e = 0, joelho_e = 0;
  double perna_d = 0, joelho_d = 0;
  double pes_y = 0;  // feet further down (stretched legs)
  // 0: a round hand; 1: an open hand with fingers along the forearm.
  double mao_aberta_e = 0, mao_aberta_d = 0;
  double olhos_fechados = 0;  // 1: the bare face's eyes shut (a figure without outfit)
  double boca_aberta = 0;     // 0..1 the bare face's mouth
};

// How the pose moves from a key to the next.
enum class Suave { suave, linear, segura };  // eased, straight, held until the next key

// Eased from 0 to 1 over u in 0..1 (held outside it).
double suave(double u);

struct Keyframe {
  double t;  // position in the strip, 0 (first frame) .. 1 (last frame)
  Pose pose;
  Suave ate_o_proximo = Suave::suave;
};

// The pose at a real frame of a strip of `frames` frames. A cycle spreads the
// keys over frames so that the last frame leads back into the first.
Pose pose_em(const std::vector<Keyframe>& keys, double frame, int frames, bool ciclo = false);
// A row's shift from the same table: the value of a pose measure at the frame,
// taken at the frame's next whole frame, so "up to frame k" holds the value
// of key k while the frame is still at or below it.
double desvio_em(const std::vector<Keyframe>& keys, double frame, int frames,
                 const std::function<double(const Pose&)>& medida, bool ciclo = false);

// Joint positions of a pose.
struct Esqueleto {
  Pt raiz, quadril, peito, pescoco, cabeca;
  Pt ombro_e, ombro_d, cotovelo_e, cotovelo_d, pulso_e, pulso_d;
  Pt quadril_e, quadril_d, joelho_e, joelho_d, tornozelo_e, tornozelo_d;
};
Esqueleto esqueleto(const Pose& p);
// Measures rows read: how far the head and the chest moved from neutral.
double queda_cabeca(const Pose& p);  // +: down
double subida_peito(const Pose& p);  // +: up
// The pose with one hand brought to a point (the elbow bends outward).
Pose com_mao_em(Pose p, bool direita, Pt alvo);
// The same with the elbow where it is seen: each bone points at its joint
// and takes the seen length (0.25 to 1.2 of its own).
Pose com_mao_em(Pose p, bool direita, Pt alvo, Pt cotovelo);

// The members a part draws.
enum class Membro {
  corpo,   // legs, torso and neck
  pernas,  // legs only
  cabeca,  // head and face
  bracos,  // both arms
  braco_e,
  braco_d,
  tronco,      // the upper body: torso, neck, head and arms
  sem_cabeca,  // legs, torso, neck and arms
  inteiro,     // the whole figure
};
void pintar(Pen& pen, const Pose& pose, Membro m, int tom);
// The same with the bare face, for a figure that no outfit is drawn over.
void pintar(Pen& pen, const Pose& pose, Membro m, int tom, bool rosto);

// The box every strip covers, in the avatar's frame.
inline constexpr Box kCaixa{-60, -70, 260, 420};

// Registers the six skin-tone strips <base>1 .. <base>6 of a member, each
// frame the table's pose, painted on first use; drawn at the avatar scale
// (0.46) at the part's position they land in the avatar's frame.
void registrar_tira(const std::string& base, Membro m, std::vector<Keyframe> keys, int frames,
                    bool ciclo = false, Box caixa = kCaixa);
// The same with a painter of its own over the pose (props in hand, a face).
using Extra = std::function<void(Pen&, const Pose&, int frame, int tom)>;
void registrar_tira(const std::string& base, Membro m, std::vector<Keyframe> keys, int frames,
                    bool ciclo, Box caixa, Extra antes, Extra depois);

// The page's undressed figure spr_corpo_taunt_<nome>: the whole figure in one
// tone, painted at kEscalaFigura image pixels per avatar pixel, its origin at
// the avatar's position. That is the size the page's tiles show it at: its
// fourteen strips then fit the picture budget while the page stands (at full
// size they were five times the budget, forgotten and painted again forever).
inline constexpr double kEscalaFigura = 0.52;
inline constexpr int kTomFigura = 1;
void registrar_figura(const std::string& nome, std::vector<Keyframe> keys, int frames,
                      bool ciclo = false, Box caixa = kCaixa, Extra depois = nullptr,
                      Extra antes = nullptr);

// A figure with a painter of its own, which paints it at one image pixel per
// avatar pixel in a w x h picture with its origin at xo, yo: registered at
// kEscalaFigura like the others.
void registrar_figura_pintada(const std::string& nome, int w, int h, double xo, double yo,
                              int frames, std::function<void(Canvas&, int)> paint);

// For each frame of a strip, the avatar's shirt frame (one per body pose)
// whose sleeves lie nearest the pose's arms, so a shirt row follows them.
std::vector<int> poses_da_camisa(const std::vector<Keyframe>& keys, int frames, bool ciclo = false);

// Every strip the kit registered, for the contact sheets.
const std::vector<std::string>& tiras();

}  // namespace velmora::puppet
