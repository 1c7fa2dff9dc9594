/*
 * Cycles the picture on the more-games button and runs the panel of store links behind it. Start
 * sets the timer that calls ChangeButtonIcon by name, so that name has to stay registered in
 * ENG_TYPE. The link clicks go through the parental gate, and closing is a tween whose callback
 * does the hiding.
 */
#include "shell/MoreGamesScript.h"

#include "platform/core/Log.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/services/App.h"
#include "platform/services/Config.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "services/ParentalGate.h"
#include "services/Sfx.h"

using namespace eng;

ENG_TYPE(MoreGamesScript, Behaviour) {
  b.field("moreGamesUI", &MoreGamesScript::moreGamesUI);
  b.field("scroll", &MoreGamesScript::scroll);
  b.field("moregamesImage", &MoreGamesScript::moregamesImage);
  b.field("icons", &MoreGamesScript::icons);
  b.op("ChangeButtonIcon", &MoreGamesScript::ChangeButtonIcon);
  b.op("MoreGamesClicked", &MoreGamesScript::MoreGamesClicked);
  b.op("GameClicked", &MoreGamesScript::GameClicked);
  b.op("CloseClicked", &MoreGamesScript::CloseClicked);
}

void MoreGamesScript::Start() {
  if (GameObject* s = world().Find("Sfx")) sfx = s->GetComponent<Sfx>();
  InvokeRepeating("ChangeButtonIcon", 0, kIconSeconds);
}

void MoreGamesScript::ChangeButtonIcon() {
  // Without icons there is nothing to show (and no index to take).
  if (icons.empty()) return;
  // The index moves before it is used, so three icons show as 1, 2, 0, 1; a single icon stays at
  // 0.
  if (iconSprNum < static_cast<int>(icons.size()) - 1) ++iconSprNum;
  else iconSprNum = 0;
  if (Image* img = moregamesImage.get()) img->sprite = icons[iconSprNum];
}

void MoreGamesScript::MoreGamesClicked() {
  playButtonSound();
  ParentalGate::OpenLink(*this, config().get("moreGamesUrl"));
}

void MoreGamesScript::GameClicked(const std::string& link) {
  playButtonSound();
  const Config& settings = config();
  ParentalGate::OpenLink(*this, settings.has(link) ? settings.get(link) : link);
}

void MoreGamesScript::CloseClicked() {
  playButtonSound();
  GameObject* panel = moreGamesUI.get();
  if (!panel) return;
  // The callback runs half a second later, so it holds references it can test and a copy of the
  // rest position, and needs nothing from this object. The panel keeps its closed height, so it
  // has to be moved back before it is shown again.
  Ref<GameObject> ui = panel, content = scroll;
  const Vec2 rest = scrollRectPos;
  tweens()
      .LocalMoveY(panel->transform(), kCloseY, kCloseSeconds)
      .SetEase(Ease::OutExpo)
      .OnComplete([ui, content, rest] {
        if (GameObject* p = ui.get()) p->SetActive(false);
        if (GameObject* c = content.get()) c->transform().setAnchoredPosition(rest);
      });
}

void MoreGamesScript::playButtonSound() {
  if (Sfx* s = sfx.get()) s->PlayButtonSound();
  else Log::error(gameObject().name() + ": MoreGamesScript found no \"Sfx\"");
}
