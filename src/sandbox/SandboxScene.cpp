/*
 * Animates a scene around one draggable picture. Start raises the sun, loops the flame and shows
 * the idle text; PictureDropped carries the picture to its landing spot, tints it and changes the
 * message; AgainClicked sends it home and replays the opening. The same objects are animated again
 * and again, so the sun, the message and the picture have their running tweens killed before new
 * ones start.
 */
#include "sandbox/SandboxScene.h"

#include "platform/audio/AudioSource.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/object/TypeRegistration.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sandbox/SandboxPicture.h"

namespace sandbox {

using namespace eng;

ENG_TYPE(SandboxScene, Behaviour) {
  b.field("picture", &SandboxScene::picture).required();
  b.field("target", &SandboxScene::target).required();
  b.field("sun", &SandboxScene::sun);
  b.field("flame", &SandboxScene::flame);
  b.field("flameFrames", &SandboxScene::flameFrames);
  b.field("sparks", &SandboxScene::sparks);
  b.field("sfx", &SandboxScene::sfx);
  b.field("popClip", &SandboxScene::popClip);
  b.field("successClip", &SandboxScene::successClip);
  b.field("clickClip", &SandboxScene::clickClip);
  b.field("sizzleClip", &SandboxScene::sizzleClip);
  b.field("message", &SandboxScene::message);
  b.field("idleText", &SandboxScene::idleText);
  b.field("doneText", &SandboxScene::doneText);
  b.field("grilledColor", &SandboxScene::grilledColor);
  b.field("landingOffset", &SandboxScene::landingOffset);
  b.op("PictureDropped", &SandboxScene::PictureDropped);
  b.op("AgainClicked", &SandboxScene::AgainClicked);
}

void SandboxScene::Start() {
  riseSun();
  if (Image* f = flame.get(); f && !flameFrames.empty()) tweens().PlayFrames(*f, flameFrames, 8.f).SetLoops(-1);
  say(idleText);
}

void SandboxScene::riseSun() {
  GameObject* s = sun.get();
  if (!s) return;
  TweenManager& tw = tweens();
  Transform& t = s->transform();
  tw.Kill(t);
  const Vec2 rest = t.anchoredPosition();
  // Up from behind the fence with an overshoot and a little spin, then a slow bob and sway for ever.
  Sequence& seq = tw.CreateSequence(s).SetId("sun");
  // With a rest y of 100 the sun starts at -160, overshoots and settles at 100; the joined turn
  // runs alongside over the same 1.2 s.
  seq.Append(tw.AnchorMove(t, rest, 1.2f).From(Vec2{rest.x, rest.y - 260}).SetEase(Ease::OutBack));
  seq.Join(tw.RotateZ(t, 0.f, 1.2f).From(-90.f).SetEase(Ease::OutExpo));
  seq.AppendInterval(0.2f);
  // The endless loops begin only once the sequence is done, about 1.4 s in: as part of it they
  // would never let it finish.
  seq.OnComplete([&tw, &t] {
    tw.LocalMoveY(t, 18.f, 1.6f).SetRelative().SetEase(Ease::InOutSine).SetLoops(-1, LoopType::PingPong);
    tw.RotateZ(t, 8.f, 2.4f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::PingPong);
  });
}

void SandboxScene::say(const std::string& text) {
  Text* m = message.get();
  if (!m) return;
  m->text = text;
  TweenManager& tw = tweens();
  // Without this, a second message within half a second would leave two tweens writing the same
  // scale.
  tw.Kill(m->transform());
  tw.Scale(m->transform(), 1.f, 0.5f).From(0.6f).SetEase(Ease::OutBounce);
}

void SandboxScene::PictureDropped(GameObject* pictureObject) {
  GameObject* tgt = target.get();
  if (!pictureObject) return;
  TweenManager& tw = tweens();
  Transform& pt = pictureObject->transform();
  tw.Kill(pt);
  pt.setPosition(pt.position());
  // The target's anchored position is used for the picture directly, so the two need the same
  // anchors and parent space for the landing to fall on the target.
  const Vec2 landing = tgt->transform().anchoredPosition() + landingOffset;
  tw.AnchorMove(pt, landing, 0.35f).SetEase(Ease::OutBack);
  tw.Scale(pt, 1.f, 0.35f);
  if (Image* img = pictureObject->GetComponent<Image>()) {
    const Color from = img->color, to = grilledColor;
    Ref<Image> keep(img);
    // The tint waits out the 0.35 s landing and finishes at 2.85 s; it is tied to the image, the
    // object AgainClicked names to stop it.
    tw.Value(
          0.f, 1.f, 2.5f,
          [keep, from, to](float k) {
            if (Image* i = keep.get())
              i->color = {lerp(from.r, to.r, k), lerp(from.g, to.g, k), lerp(from.b, to.b, k), 1};
          },
          img)
        .SetDelay(0.35f);
  }
  if (ParticleSystem* p = sparks.get()) p->Play();
  if (AudioSource* s = sfx.get()) {
    s->PlayOneShot(popClip);
    s->PlayOneShot(sizzleClip, 0.6f);
  }
  // Fires 0.05 s after the landing move ends, so the success sound and text follow the picture's
  // arrival.
  tw.DelayedCall(
      0.4f,
      [this] {
        if (AudioSource* s = sfx.get()) s->PlayOneShot(successClip);
        say(doneText);
      },
      this);
}

void SandboxScene::AgainClicked() {
  if (AudioSource* s = sfx.get()) s->PlayOneShot(clickClip);
  picture->ResetPicture();
  if (Image* img = picture->gameObject().GetComponent<Image>()) {
    // Killed before the white is set, or a tint still running would write over it on its next
    // step.
    tweens().Kill(*img);
    img->color = {1, 1, 1, 1};
  }
  riseSun();
  say(idleText);
}

}  // namespace sandbox
