/*
 * Runs the menu's small behaviours: click sounds and volume follow the volume in the profile
 * store, while the spinner and the mask move by frame time, so their speed does not depend on the
 * frame rate.
 */
#include "menu/mainmenu/menu_widgets.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::menu {

namespace keys = profile::keys;
using profile::ProfileStore;

namespace {

constexpr float kSpinDegreesPerSecond = 30;
constexpr float kMaskEmptyingPerSecond = 0.45f;

}  // namespace

void AudioSoundButton::OnStart() {
  if (!source) {
    if (engine::Object* o = engine().Find("SoundSource"))
      source = o->GetComponent<engine::AudioSource>();
  }
  // Buttons without their own source share one, so the clip set here may be replaced by another
  // button's; the click therefore passes its own sound to PlayOneShot.
  if (auto* s = source.Get()) {
    s->clip = sound;
    s->playOnStart = false;
  }
  if (auto* button = object().GetComponent<engine::ui::Button>())
    button->AddClickHandler([this] { Clicked(); });
}

void AudioSoundButton::Clicked() {
  // Read at each click, so a changed setting counts at once.
  if (ProfileStore::Of(engine()).GetInt(keys::kAudioVolume) == 0) return;
  if (auto* s = source.Get(); s && sound) s->PlayOneShot(sound);
}

void AudioSourceVolume::UpdateVolume() {
  const int stored = ProfileStore::Of(engine()).GetInt(keys::kAudioVolume);
  if (auto* source = object().GetComponent<engine::AudioSource>())
    source->SetVolume(static_cast<float>(stored));
  volume = stored;
}

void RotateZ::OnUpdate() {
  const float degrees = kSpinDegreesPerSecond * speed * engine().time().deltaTime;
  object().transform().Rotate({0, 0, degrees});
}

void ReloadMask::OnUpdate() {
  // At 0.45 a second a full image empties in about 2.2 seconds.
  if (auto* image = object().GetComponent<engine::ui::Image>())
    image->SetFillAmount(image->fillAmount() - kMaskEmptyingPerSecond * engine().time().deltaTime);
}

}  // namespace skirmish::menu
