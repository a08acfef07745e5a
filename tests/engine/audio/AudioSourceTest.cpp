/*
 * Checks AudioSource and the Audio subsystem without a sound device, by looking at the voices a
 * null backend reports as playing. The base fixture builds a world around that backend, and a
 * derived one adds a half-second clip and a source to play it. Tests start sounds, step the
 * world's clock or change volumes, then compare IsPlaying() and the list of voice volumes. A last
 * fixture uses the default assets folder instead of the temporary one, to check the sounds the
 * game ships.
 */
#include "engine/audio/AudioSource.h"

#include "WavBytes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/content/Resources.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using audio_testing::WavBytes;
using engine::AudioSource;

// Four steps are 0.5 s, exactly the length of the test clip.
constexpr float kDt = 0.125f;

// Chooses the assets folder: the test's temporary one, or the default of TestWorldOptions.
enum class Content { OfTheTest, OfTheGame };

// A headless world whose sounds go to a null backend the test can look into.
class AudioTest : public ::testing::Test {
protected:
    explicit AudioTest(Content content = Content::OfTheTest) {
        auto silent = std::make_unique<engine::NullAudioBackend>();
        // The raw pointer is taken before the backend is moved into the engine, which owns it from
        // then on.
        backend = silent.get();
        testing_support::TestWorldOptions options;
        if (content == Content::OfTheTest) {
            options.assetsDir = assets.Path();
        }
        // Captures a local by reference and moves from it, so it must run only once and before
        // this constructor returns.
        options.install = [&silent](engine::Engine& engine) {
            engine::InstallAudio(engine, std::move(silent));
        };
        world = std::make_unique<testing_support::TestWorld>(options);
    }

    engine::Engine& engine() { return world->engine(); }
    engine::Audio& audio() { return engine().GetSubsystem<engine::Audio>(); }

    // Declared before the world so that it is destroyed after it, and the folder outlasts the
    // engine reading from it.
    testing_support::TempDir assets;
    std::unique_ptr<testing_support::TestWorld> world;
    engine::NullAudioBackend* backend = nullptr;
};

class AudioSourceTest : public AudioTest {
protected:
    AudioSourceTest() {
        // 11025 mono samples at 22050 per second last 0.5 s.
        assets.Write("Sounds/Half.wav", WavBytes::Pcm(1, 22050, 16, 11025));
        half = audio().LoadClip("Sounds/Half.wav");
        source = &world->Create("Speaker").AddComponent<AudioSource>();
        source->SetClip(half);
    }

    engine::AudioClipRef half;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ASoundPlaysForItsClipsLengthOfScaledTime) {
    ASSERT_NE(half, nullptr);
    EXPECT_FLOAT_EQ(half->Length(), 0.5f);
    source->Play();
    // Three steps are 0.375 s, still inside the clip; the fourth reaches 0.5 s and ends it.
    world->Step(3, kDt);
    EXPECT_TRUE(source->IsPlaying());
    world->Step(1, kDt);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    engine().time().SetTimeScale(0.0f);
    // Twenty steps would be 2.5 s, five times the clip's length, but at scale 0 none of it counts.
    // The sound then still needs its full four steps.
    world->Step(20, kDt);
    EXPECT_TRUE(source->IsPlaying()) << "a paused game's sounds wait";
    engine().time().SetTimeScale(1.0f);
    world->Step(4, kDt);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndOneShotsCountAsPlaying) {
    source->Play();
    world->Step(2, kDt);
    source->Play();
    // Five steps in all are 0.625 s, past the end of a clip that had not restarted; counted from
    // the second Play it is only at 0.375 s.
    world->Step(3, kDt);
    EXPECT_TRUE(source->IsPlaying()) << "restarted from its beginning";
    EXPECT_EQ(backend->PlayingVolumes().size(), 1u) << "the first playing was cut off";

    // This step completes the restarted clip, so the one-shot is the only voice left and its
    // volume the only entry.
    world->Step(1, kDt);
    source->PlayOneShot(half, 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(backend->PlayingVolumes(), std::vector<float>{0.5f});
    world->Step(4, kDt);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilItsSourceStopsOrGoes) {
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(half);
    // Forty steps are 5 s, ten times the clip's length, so only looping can keep the source
    // playing.
    world->Step(40, kDt);
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    EXPECT_TRUE(backend->PlayingVolumes().empty()) << "disabling stops the loop and one-shots";

    source->SetEnabled(true);
    source->Play();
    engine().Destroy(source->gameObject());
    // The step lets the destruction take effect before the voices are checked.
    world->Step(1, kDt);
    EXPECT_TRUE(backend->PlayingVolumes().empty()) << "a destroyed source falls silent";
}

TEST_F(AudioSourceTest, MusicKeptAcrossSceneLoadsPlaysOn) {
    assets.Write("Scenes/Menu.json", R"({"objects": [{"name": "Title"}]})");
    source->SetLoop(true);
    source->Play();
    // Loading "Menu" would otherwise remove the speaker along with its scene, and the loop with
    // it.
    engine().DontDestroyOnLoad(source->gameObject());
    ASSERT_TRUE(engine().scenes().LoadSceneNow("Menu"));
    world->Step(10, kDt);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(backend->PlayingVolumes().size(), 1u);
}

TEST_F(AudioSourceTest, TheGlobalVolumeScalesEveryVoiceAtOnce) {
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->Play();
    audio().SetGlobalVolume(0.5f);
    // 0.5 from the source times 0.5 global is 0.25. The running voice changes at once, with no
    // step in between.
    EXPECT_EQ(backend->PlayingVolumes(), std::vector<float>{0.25f});

    // 1.5 is cut to 1, so the voice plays at 1 * 0.5 = 0.5.
    source->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f) << "a volume lies within 0 to 1";
    EXPECT_EQ(backend->PlayingVolumes(), std::vector<float>{0.5f});

    audio().SetGlobalVolume(2.0f);
    EXPECT_FLOAT_EQ(audio().GlobalVolume(), 1.0f);
    source->PlayOneShot(half, 0.5f);
    // The global volume is cut to 1 as well. Voices are listed in the order they started: the loop
    // at 1, then the one-shot at its own 0.5.
    EXPECT_EQ(backend->PlayingVolumes(), (std::vector<float>{1.0f, 0.5f}));
}

TEST_F(AudioSourceTest, ThePlayersMasterAndGroupVolumesScaleOnlyTheirSounds) {
    source->SetLoop(true);
    source->Play();
    auto& music = world->Create("Radio").AddComponent<AudioSource>();
    music.SetGroup(engine::SoundGroup::Music);
    music.SetClip(half);
    music.SetLoop(true);
    music.Play();
    audio().SetGlobalVolume(0.5f);

    audio().SetGroupVolume(engine::SoundGroup::Music, 0.5f);
    // The first source, whose group was never set, has only the global 0.5; the radio has 0.5 *
    // 0.5 = 0.25.
    EXPECT_EQ(backend->PlayingVolumes(), (std::vector<float>{0.5f, 0.25f}));
    audio().SetGroupVolume(engine::SoundGroup::Effects, 0.0f);
    audio().SetMasterVolume(0.5f);
    // Muting Effects silences the first source, which shows that this is the default group. The
    // radio is at global 0.5 * group 0.5 * master 0.5 = 0.125.
    EXPECT_EQ(backend->PlayingVolumes(), (std::vector<float>{0.0f, 0.125f}));

    // A one-shot follows its source's group, and a muted group stays muted for new sounds.
    music.PlayOneShot(half);
    // A muted sound still gets a voice, listed at volume 0.
    source->PlayOneShot(half);
    EXPECT_EQ(backend->PlayingVolumes(), (std::vector<float>{0.0f, 0.125f, 0.125f, 0.0f}));
}

TEST_F(AudioSourceTest, ContentNamesClipsByPathAndSourcesPlayOnAwake) {
    assets.Write("Sounds/Broken.wav", "not a sound");
    // None of the three sources asks to play on awake, so playing at once is the default.
    assets.Write("Resources/Sounds/Shot.json", R"({"object": {"name": "Shot", "components": [
        {"type": "AudioSource", "clip": "Sounds/Half.wav", "volume": 0.8},
        {"type": "AudioSource", "clip": "Sounds/Nope.wav"},
        {"type": "AudioSource", "clip": "Sounds/Broken.wav"}]}})");
    engine::GameObject* shot =
        engine().GetSubsystem<engine::Resources>().Instantiate("Sounds/Shot", {});
    ASSERT_NE(shot, nullptr);
    const auto sources = shot->GetComponents<AudioSource>();
    // A clip that is missing or unreadable costs the source its sound but not its place on the
    // object.
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0]->Clip(), half) << "clips are loaded once per path";
    EXPECT_TRUE(sources[0]->IsPlaying());
    // Only the source with a usable clip started a voice.
    EXPECT_EQ(backend->PlayingVolumes(), std::vector<float>{0.8f});
    EXPECT_EQ(sources[1]->Clip(), nullptr);
    EXPECT_TRUE(world->log().Contains("Content error: no sound \"Sounds/Nope.wav\""));
    EXPECT_TRUE(
        world->log().Contains("Content error: Sounds/Broken.wav: not a WAV file (no RIFF header)"));
}

// Runs on the default assets folder, so it fails when one of the game's own sound files is missing
// or unsuitable.
class GameSoundsTest : public AudioTest {
protected:
    GameSoundsTest()
        : AudioTest(Content::OfTheGame) {}
};

TEST_F(GameSoundsTest, EverySoundTheGameNamesIsAShortPlayableClip) {
    std::size_t totalBytes = 0;
    for (const char* name : {"Pistol", "Shotgun", "MachineGun", "Hurt", "Pickup", "Explosion",
                             "Punch", "ZombieGroan", "Click", "Footstep", "Music"}) {
        SCOPED_TRACE(name);
        const engine::AudioClipRef clip = audio().LoadClip("Sounds/" + std::string(name) + ".wav");
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0.02f);
        // Effects must stay below 2 s and music below 30 s; the check after the loop also wants at
        // least 20 s of music.
        EXPECT_LT(clip->Length(), std::string(name) == "Music" ? 30.0f : 2.0f);
        totalBytes += clip->Bytes().size();
    }
    EXPECT_GE(audio().LoadClip("Sounds/Music.wav")->Length(), 20.0f);
    // Limits the eleven files together to 2 MiB, or 2097152 bytes.
    EXPECT_LT(totalBytes, 2u * 1024 * 1024);
}

} // namespace
