/*
 * Runs the sound manager frame by frame and checks which audio source plays which clip, and how
 * loud. The fixture wires up the manager by hand and writes its clips as small files below a
 * temporary resource root, from which effects and music are loaded by name. Effects and footsteps
 * are dropped during a start delay of three seconds, so tests of them either wait it out or set it
 * to zero first. Music, rain and the main theme hang on a separate switch from the effects, and
 * fades and countdowns advance only as the tests step time.
 */
#include "game/core/sound_manager.hpp"

#include "game/battle/battle_manager.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/ui_sound.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

class SoundManagerTest : public EngineFixture {
 protected:
  SoundManagerTest() {
    // The root has to be set before a clip is loaded by name, since the files written below lie in
    // this folder.
    engine.Service<Resources>().SetRoot(folder.Path());
    for (const char* name : {"tip", "hit", "drop", "step"}) Clip(std::string("Sound/") + name, 1.0f);
    Clip("Sound/Background/main", 60.0f);
    Clip("Sound/Background/battle", 60.0f);

    manager = engine.CreateObject("SoundManager")->AddComponent<SoundManager>();
    // Effects rotate over indices 1 to 3 of these four; index 0 stays unused.
    for (int index = 0; index < 4; ++index) manager->_audio_sources.push_back(Player("Effect"));
    manager->_backSource = Player("Music");
    manager->_rainSource = Player("Rain");
    // Rain, theme and footsteps get their clips directly on the source; only effects and music go
    // through the resource folder.
    manager->_rainSource->SetClip(MakeRef<AudioClip>("rain", 5.0f));
    manager->_rainSource->SetLoop(true);
    manager->_random_mainSource = Player("MainTheme");
    manager->_random_mainSource->SetClip(MakeRef<AudioClip>("theme", 90.0f));
    manager->_walk = {Player("Walk"), Player("Walk")};
    for (const auto& walk : manager->_walk) walk->SetClip(MakeRef<AudioClip>("step", 0.5f));
  }

  // Writes a clip description with just a name and a length in seconds. The path is relative to
  // the resource root and has no extension, the same form that Load takes.
  void Clip(const std::string& path, float length) {
    folder.Write(path + ".json", R"({"_name": "clip", "_length": )" + std::to_string(length) + "}");
  }
  // Parents the new source to the manager, so the manager must exist before the first call.
  Handle<AudioSource> Player(const std::string& name) {
    return engine.CreateObject(name, &manager->GetTransform())->AddComponent<AudioSource>();
  }
  /// Which effect player plays the clip "Sound/" + name; -1 for none.
  int PlayerOf(const std::string& name) const {
    // Finding the player relies on a repeated Load of one path comparing equal to the clip the
    // manager loaded. If several players run the same clip, the lowest index is returned.
    auto clip = engine.FindService<Resources>()->Load<AudioClip>("Sound/" + name);
    for (int index = 0; index < static_cast<int>(manager->_audio_sources.size()); ++index) {
      const auto& player = manager->_audio_sources[index];
      if (player->IsPlaying() && player->Clip() == clip) return index;
    }
    return -1;
  }
  void PassStartDelay() { manager->_start_delay = 0; }

  TempFolder folder;
  Handle<SoundManager> manager;
};

TEST_F(SoundManagerTest, EffectsStaySilentForTheFirstThreeSeconds) {
  // The delay is 3 s: at 2.9 s both calls are dropped, not put off, and at 3.1 s new calls are
  // heard.
  StepSeconds(2.9f);
  manager->PlaySound("tip");
  manager->PlayWalk(1.0f);
  EXPECT_EQ(PlayerOf("tip"), -1);
  EXPECT_FALSE(manager->_walk[0]->IsPlaying());

  StepSeconds(0.2f);
  manager->PlaySound("tip");
  manager->PlayWalk(1.0f);
  EXPECT_EQ(PlayerOf("tip"), 1);
  EXPECT_TRUE(manager->_walk[0]->IsPlaying());
}

TEST_F(SoundManagerTest, EffectPlayersRotateFromOneAndNeverUseZero) {
  PassStartDelay();
  // Three different names can start in the same frame; a repeated name would be refused.
  for (const char* name : {"tip", "hit", "drop"}) manager->PlaySound(name);
  EXPECT_EQ(PlayerOf("tip"), 1);
  EXPECT_EQ(PlayerOf("hit"), 2);
  EXPECT_EQ(PlayerOf("drop"), 3);
  // Only 0.2 s of the 1 s clips have passed, so player 1 is still busy with "tip". The rotation
  // goes from 3 back to 1 and takes that player over without looking for a free one.
  StepSeconds(0.2f);
  manager->PlaySound("step");
  EXPECT_EQ(PlayerOf("step"), 1);
  EXPECT_EQ(manager->_use_index, 2);
  EXPECT_FALSE(manager->_audio_sources[0]->Clip());
}

TEST_F(SoundManagerTest, SameNameStartsOnceWithinAWindowThatEachNewSoundRestarts) {
  PassStartDelay();
  manager->PlaySound("tip");
  manager->PlaySound("tip");
  // Two calls, but the index moved only once, from 1 to 2.
  EXPECT_EQ(manager->_use_index, 2);

  // "hit" 0.06 s later keeps the window open, so "tip" is still refused 0.12 s after it played.
  StepSeconds(0.06f, 0.02f);
  manager->PlaySound("hit");
  StepSeconds(0.06f, 0.02f);
  manager->PlaySound("tip");
  EXPECT_EQ(manager->_use_index, 3);
  EXPECT_EQ(manager->_sametime_sound_list, (std::vector<std::string>{"tip", "hit"}));

  // This is 0.12 s after "hit" but only 0.06 s after the refused "tip". As 0.06 s after "hit" was
  // too short to close the window, the refused call cannot have restarted it.
  StepSeconds(0.06f, 0.02f);
  EXPECT_TRUE(manager->_sametime_sound_list.empty());
  manager->PlaySound("tip");
  // The third sound that really starts lands on player 3, and the next index wraps to 1.
  EXPECT_EQ(manager->_audio_sources[3]->Clip(), manager->_audio_sources[1]->Clip());
  EXPECT_EQ(manager->_use_index, 1);
}

TEST_F(SoundManagerTest, SoundSwitchMissingClipAndDelay) {
  PassStartDelay();
  manager->_is_sound_on = false;
  manager->PlaySound("tip");
  manager->PlayWalk(1.0f);
  EXPECT_EQ(PlayerOf("tip"), -1);
  EXPECT_FALSE(manager->_walk[0]->IsPlaying());
  // A sound refused by the switch is not noted as played, so "tip" can start below without waiting
  // for a window to close.
  EXPECT_TRUE(manager->_sametime_sound_list.empty());

  manager->_is_sound_on = true;
  manager->PlaySound("missing");
  // A clip that cannot be found uses up no player.
  EXPECT_EQ(manager->_use_index, 1);

  manager->PlaySound("tip", 0.5f);
  EXPECT_EQ(PlayerOf("tip"), 1);  // waiting counts as playing
  StepSeconds(0.6f, 0.1f);
  // Of the 0.6 s stepped, 0.5 s is the delay, which leaves 0.1 s of playback.
  EXPECT_NEAR(manager->_audio_sources[1]->PlaybackTime(), 0.1f, 1e-3f);
}

TEST_F(SoundManagerTest, TooFewEffectPlayersRaise) {
  PassStartDelay();
  // The rotation starts at index 1, which a list of one player does not have.
  manager->_audio_sources.resize(1);
  EXPECT_THROW(manager->PlaySound("tip"), IndexError);
}

TEST_F(SoundManagerTest, MusicFadesOutTheOldTrackThenInTheNew) {
  const auto& music = manager->_backSource;
  auto& resources = engine.Service<Resources>();
  manager->PlayBackGround("main");
  EXPECT_EQ(manager->CurrentBgmName(), "main");
  EXPECT_EQ(music->Clip(), resources.Load<AudioClip>("Sound/Background/main"));
  // Even the first track starts silent and fades in; 1.1 s is enough for one whole fade at the
  // default duration.
  EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(music->Volume(), 1.0f);

  manager->PlayBackGround("battle");
  // Halfway through the fade-out the source still holds the old clip. The new one is put on it
  // only when that fade is over, so the switch takes two fades, one after the other.
  StepSeconds(0.5f);
  EXPECT_EQ(music->Clip(), resources.Load<AudioClip>("Sound/Background/main"));
  EXPECT_GT(music->Volume(), 0.0f);
  EXPECT_LT(music->Volume(), 1.0f);
  StepSeconds(0.6f);
  EXPECT_EQ(music->Clip(), resources.Load<AudioClip>("Sound/Background/battle"));
  EXPECT_TRUE(music->IsPlaying());
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(music->Volume(), 1.0f);

  manager->PlayBackGround("missing");
  // Long enough for a fade-out and a fade-in, had a switch begun. The requested name is recorded
  // although the old track plays on.
  StepSeconds(2.5f);
  EXPECT_EQ(manager->CurrentBgmName(), "missing");
  EXPECT_EQ(music->Clip(), resources.Load<AudioClip>("Sound/Background/battle"));
  EXPECT_TRUE(music->IsPlaying());

  // Stopping takes effect at once: no frame is stepped before the checks.
  manager->StopBackGround();
  EXPECT_EQ(manager->CurrentBgmName(), "");
  EXPECT_FALSE(music->IsPlaying());
}

TEST_F(SoundManagerTest, MusicSwitchMutesMusicRainAndThemeButNotEffects) {
  PassStartDelay();
  manager->PlaySound("tip");
  manager->PlayRainSound();
  manager->_is_music_on = false;
  // The switch is a plain field, and sources that already play follow it only through this call.
  manager->RefreshMusicOnOff();
  EXPECT_FLOAT_EQ(manager->_backSource->Volume(), 0.0f);
  EXPECT_FLOAT_EQ(manager->_rainSource->Volume(), 0.0f);
  EXPECT_FLOAT_EQ(manager->_random_mainSource->Volume(), 0.0f);
  EXPECT_FLOAT_EQ(manager->_audio_sources[1]->Volume(), 1.0f);
  // Muting works through the volume and leaves the source running, so the rain is heard again once
  // the volume returns.
  EXPECT_TRUE(manager->_rainSource->IsPlaying());

  // A track started while the music is off fades in to silence.
  manager->PlayBackGround("main");
  StepSeconds(1.1f);
  EXPECT_TRUE(manager->_backSource->IsPlaying());
  EXPECT_FLOAT_EQ(manager->_backSource->Volume(), 0.0f);

  manager->_is_music_on = true;
  manager->RefreshMusicOnOff();
  EXPECT_FLOAT_EQ(manager->_rainSource->Volume(), 1.0f);
  manager->StopRainSound();
  EXPECT_FALSE(manager->_rainSource->IsPlaying());
}

TEST_F(SoundManagerTest, MainThemeComesThirtySecondsAfterStartThenEvery200To400) {
  StepSeconds(29.9f);
  EXPECT_FALSE(manager->_random_mainSource->IsPlaying());
  StepSeconds(0.2f);
  EXPECT_TRUE(manager->_random_mainSource->IsPlaying());
  // The next wait is drawn when the theme starts. Part of the 0.2 s just stepped may already be
  // counted off it, hence the lower bound of 199.8.
  EXPECT_GE(manager->_random_main_cd, 200.0f - 0.2f);
  EXPECT_LE(manager->_random_main_cd, 400.0f);
  manager->StopMainTheme();
  EXPECT_FALSE(manager->_random_mainSource->IsPlaying());
}

TEST_F(SoundManagerTest, ARunningBattleKeepsTheMainThemeQuietButTheCountdownRestarts) {
  Handle<BattleManager> battle = engine.CreateObject("battle")->AddComponent<BattleManager>();
  battle->_battle_state = BattleManager::eState::PrepareOrCleanUp;  // a battle starting or ending
  StepSeconds(30.1f);
  EXPECT_FALSE(manager->_random_mainSource->IsPlaying());
  // The countdown was drawn anew although nothing played: the battle skips this turn of the theme,
  // it does not postpone it.
  EXPECT_GE(manager->_random_main_cd, 200.0f - 0.2f);
}

TEST_F(SoundManagerTest, FootstepsTakeAFreePlayerAndStopTogether) {
  PassStartDelay();
  manager->PlayWalk(2.0f);
  manager->PlayWalk(2.0f);
  EXPECT_TRUE(manager->_walk[0]->IsPlaying());
  EXPECT_TRUE(manager->_walk[1]->IsPlaying());
  manager->PlayWalk(2.0f);  // all busy: nothing

  // One of the two sources is gone, and StopWalk must still reach the other.
  DestroyImmediate(manager->_walk[1]->Object());
  manager->StopWalk();
  EXPECT_FALSE(manager->_walk[0]->IsPlaying());
}

TEST_F(SoundManagerTest, InterfaceGetsAPlayerOfItsOwnBeforeTheFirstFrame) {
  // The manager makes this source itself; the fixture assigns none.
  StepFrames(1);
  const auto& player = manager->_audio_source_for_ui;
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->GetTransform().IsChildOf(manager->GetTransform()));
  auto& interface_sound = engine.Service<UISoundPlayer>();
  EXPECT_EQ(interface_sound.Source(), player);
  auto click = MakeRef<AudioClip>("click", 0.2f);
  // The start delay is still running here, and interface sounds do not wait for it.
  EXPECT_TRUE(interface_sound.Play(click));
  EXPECT_EQ(player->Clip(), click);
}

TEST_F(SoundManagerTest, ManagedSourcePlaysItsSoundWhenItStarts) {
  PassStartDelay();
  auto source = engine.CreateObject("Chest")->AddComponent<ManagedAudioSource>();
  source->_sound_name = "drop";
  source->_delay = 0.25f;
  // A source without a sound name plays nothing and uses up no player, so the index below has
  // moved by one only.
  auto silent = engine.CreateObject("Quiet")->AddComponent<ManagedAudioSource>();
  StepFrames(1);
  EXPECT_EQ(PlayerOf("drop"), 1);
  EXPECT_EQ(manager->_use_index, 2);
  EXPECT_FLOAT_EQ(manager->_audio_sources[1]->PlaybackTime(), 0.0f);  // still waiting
}

TEST_F(SoundManagerTest, ManagerLoadsFromATemplate) {
  // Sources are given by the ids of child objects and resolve to the AudioSource on each. Both
  // uses of "b" must give the same component.
  folder.Write("Managers/Sound.json", R"({"name": "Sound", "components": [
      {"type": "SoundManager", "_audio_sources": ["a", "b"], "_backSource": "b", "_is_sound_on": false,
       "_bgm_fade_duration": 2.5}],
    "children": [{"id": "a", "name": "A", "components": [{"type": "AudioSource"}]},
                 {"id": "b", "name": "B", "components": [{"type": "AudioSource"}]}]})");
  auto sound = engine.Instantiate(*engine.Service<Resources>().LoadTemplate("Managers/Sound"));
  auto loaded = sound->GetComponent<SoundManager>();
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->_audio_sources.size(), 2u);
  EXPECT_EQ(loaded->_audio_sources[1], loaded->_backSource);
  EXPECT_TRUE(loaded->_backSource->GetTransform().IsChildOf(sound->Transform()));
  EXPECT_FALSE(loaded->_is_sound_on);
  EXPECT_FLOAT_EQ(loaded->_bgm_fade_duration, 2.5f);
  // A field absent from the template keeps its default.
  EXPECT_FLOAT_EQ(loaded->_start_delay, 3.0f);
}

}  // namespace
}  // namespace brevink
