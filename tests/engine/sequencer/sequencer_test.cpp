/*
 * Plays a sequence of two events and checks which hooks and notices come, and in what order. The
 * fixture hangs both events under the sequencer's object and lets events and sequencer write to
 * one log. The single test then drives the playhead step by step, each step starting from where
 * the one before left it.
 */
#include "engine/sequencer/sequencer.h"

#include "engine/base/format.h"
#include "engine/sequencer/sequence_event.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

// Writes down every hook but the frame's, which it counts.
class Recorder : public SequenceEvent {
public:
    std::string name;
    std::vector<std::string>* log = nullptr;
    int frames = 0;

private:
    void Note(const std::string& what) { log->push_back(name + " " + what); }
    void FireEvent() override { Note("fire"); }
    void ProcessEvent(float) override { ++frames; }
    void EndEvent() override { Note("end"); }
    void PauseEvent() override { Note("pause"); }
    void ResumeEvent() override { Note("resume"); }
    void ManuallySetTime(float time) override { Note(Format("set {0}", time)); }
    void StopEvent() override { Note(interrupted() ? "stop cut short" : "stop"); }
    void UndoEvent() override { Note(interrupted() ? "undo cut short" : "undo"); }
};

class SequencerTest : public EngineTest {
protected:
    SequencerTest() {
        // Set before anything plays, since the recorders write through this pointer. brief covers
        // 1 to 1.5 s, and lasting starts at 0.5 s.
        brief.log = lasting.log = &log;
        brief.name = "brief", brief.fireTime = 1, brief.duration = 0.5f;
        lasting.name = "lasting", lasting.fireTime = 0.5f;
        sequencer.started.AddListener([this](Sequencer&) { log.push_back("started"); });
        sequencer.paused.AddListener([this](Sequencer&) { log.push_back("paused"); });
        sequencer.finished.AddListener([this](Sequencer&) { log.push_back("finished"); });
        sequencer.stopped.AddListener([this](Sequencer&) { log.push_back("stopped"); });
    }
    std::string Take() {
        // Empties the log as it reads it, so that a step is compared with its own lines only.
        std::string text;
        for (const auto& line : std::exchange(log, {})) text += (text.empty() ? "" : ", ") + line;
        return text;
    }

    std::vector<std::string> log;
    GameObject& object = GameObject::Create("Story");
    Sequencer& sequencer = object.AddComponent<Sequencer>();
    Recorder& brief = GameObject::Create("Brief", &object.transform()).AddComponent<Recorder>();
    Recorder& lasting = GameObject::Create("Lasting", &object.transform()).AddComponent<Recorder>();
};

// Rewinding and stopping reach the events latest first, and the notices come at once, not in the next frame.
TEST_F(SequencerTest, HooksAndNoticesFollowThePlayhead) {
    // The playhead stops at 0.6 s, holds there while paused, and then reaches 1.2 s, past brief's
    // start but not its end, so the jump back to 0.75 s undoes brief cut short. lasting is then
    // 0.25 s into its own time: 0.75 - 0.5. One more second leads to 1.75 s, where brief has ended
    // and lasting has not.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[&] { sequencer.Play(), RunSeconds(0.6f); }, "started, lasting fire"},
        {[&] { sequencer.Pause(), RunSeconds(1); }, "lasting pause, paused"},
        {[&] { sequencer.Play(), RunSeconds(0.6f); }, "lasting resume, started, brief fire"},
        {[&] { sequencer.SetRunningTime(0.75f); }, "brief undo cut short, lasting set 0.25"},
        {[&] { RunSeconds(1); }, "brief fire, brief end"},
        {[&] { sequencer.Stop(); }, "brief stop, lasting stop cut short, stopped"},
        {[&] { sequencer.Play(), RunSeconds(10.5f); },
         "started, lasting fire, brief fire, brief end, lasting end, finished"},
        {[&] { sequencer.SetRunningTime(0); }, "brief undo, lasting undo"},
    };
    for (const auto& [step, heard] : steps) {
        step();
        EXPECT_EQ(Take(), heard);
    }
    EXPECT_FALSE(sequencer.isPlaying());
    EXPECT_GT(brief.frames, 2);
}

}  // namespace
}  // namespace kavrix::test
