/*
 * Runs the quiz as a small state machine whose state is _step. PlayNextQandA shows a table row as
 * a question or as plain talk. A click on an answer starts a short effect, and UpdateQuiz calls
 * CheckAnswer when that has run out. CheckNextStep then leads to a reward or to the next row,
 * called by the player's tap or by AutoNext after five idle seconds. _QandAID has to stay on the
 * row in play until then, because the judgement and the reward look the row up again.
 */
#include "ui/windows/loading_quiz.h"

#include <algorithm>

#include "content/design/game_data.h"
#include "core/vq_random.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/canvas/text.h"
#include "engine/reflect/type.h"
#include "ui/widgets/layout_parts.h"
#include "ui/widgets/ui_image_picker.h"
#include "ui/windows/wnd_form_loading_screen.h"

namespace kavrix {
namespace {

constexpr float kClickEffectSeconds = 0.2f;
constexpr float kIdleSeconds = 5;
// An index into the answers as shown, so a timeout picks the second one, which may happen to be
// the right one.
constexpr int kAnswerOnTimeOut = 1;
constexpr int kShuffledAnswers = 3;  // the fourth always stands last
constexpr int kFirstRemark = 200;
constexpr int kPastLastRemark = 230;

// A row that lists too few answers has blank ones.
int AnswerOf(const QandAGameData& row, std::size_t index) {
    return index < row.astringid.size() ? row.astringid[index] : 0;
}

// A row whose first answer is missing or 0 has no question and is shown as talk.
bool IsQuestion(const QandAGameData& row) { return AnswerOf(row, 0) > 0; }

void RandomAnswer(std::span<int> answers) {
    // Place 0 swaps with one of 0 to 2, place 1 with 1 or 2, and place 2 with itself. Drawing from
    // i upwards leaves the places already settled alone.
    for (int i = 0; i < kShuffledAnswers; ++i) std::swap(answers[i], answers[Random::Range(i, kShuffledAnswers)]);
}

}  // namespace

void LoadingQuiz::UpdateQuiz(float dTime, bool paused) {
    // A running click effect comes first, and the idle time stands still meanwhile. The clamp to
    // zero makes the exact comparisons work: 0.2 with frames of 0.15 goes to 0.05 and then to 0,
    // and the answer is judged in that second frame.
    if (_FxTime != 0) {
        _FxTime = std::max(0.0f, _FxTime - dTime);
        if (_FxTime == 0) CheckAnswer();
    } else if (_step != QAStateStep::None && !paused) {
        FiveSecCheck += dTime;
        if (FiveSecCheck >= kIdleSeconds) AutoNext();
    }
}

void LoadingQuiz::PlayNextQandA() {
    FiveSecCheck = 0;
    // The id moves on with each call, also past the end of the table. Whether the next row exists
    // is kept apart from the row shown, since a closing remark is always shown as talk.
    const auto next = GameData::GetQandAData(++_QandAID);
    const auto row = next ? next : GameData::GetQandAData(VqRandom::Random::Randrange(kFirstRemark, kPastLastRemark));
    if (!row || !Root_Question) return;
    Root_Question->SetActive(true);
    if (next && IsQuestion(*row)) {
        ShowQuestion(*row);
    } else {
        ShowTalk(GameData::GetBasicUIText(row->talkstring));
    }
    // Talk has no right answer and waits for a tap on the mask. A question waits for one of its
    // answers instead.
    if (!IsQuestion(*row)) {
        _RealAnswer = 0;
        if (!WaitBehindMask(QAStateStep::TalkStep)) return;
    }
    SetNPCplace(row->npc);
}

void LoadingQuiz::ShowTalk(const std::string& text) {
    _NormalTalkText->SetText(text);
    _QArea->SetActive(false);
    _TArea->SetActive(true);
}

// The mask is what the player taps to go on; without one the step stays as it is.
bool LoadingQuiz::WaitBehindMask(QAStateStep step) {
    if (!_QAMask) return false;
    _QAMask->SetActive(true);
    _step = step;
    return true;
}

void LoadingQuiz::ShowQuestion(const QandAGameData& row) {
    _QArea->SetActive(true);
    _TArea->SetActive(false);
    TalkText->SetText(GameData::GetBasicUIText(row.talkstring));
    // The row lists the right answer first. It is remembered by text id, so the shuffle does not
    // matter: ids 11, 12, 13, 14 shown as 13, 11, 12, 14 make index 1 right.
    _RealAnswer = AnswerOf(row, 0);
    for (int i = 0; i < kAnswers; ++i) _randAnswer[i] = AnswerOf(row, i);
    RandomAnswer(_randAnswer);
    for (int i = 0; i < kAnswers; ++i) _answerText[i]->SetText(GameData::GetBasicUIText(_randAnswer[i]));
    _step = QAStateStep::QuestionStep;
}

void LoadingQuiz::FirstPatchQuest(Action_Type action) {
    if (action >= Action_Type::OtherAction1 && action <= Action_Type::OtherAction4) {
        // The old effect is hidden before the index changes, because the index tells which one it
        // is. A second click during the effect thus moves the choice and restarts the wait.
        HideClickEffect();
        _ChooseIndex = static_cast<int>(action) - static_cast<int>(Action_Type::OtherAction1);
    }
    if (_ChooseIndex == kNoAnswer) return;
    FiveSecCheck = 0;
    _ClickFX[_ChooseIndex]->SetActive(true);
    _FxTime = kClickEffectSeconds;
}

void LoadingQuiz::CheckAnswer() {
    FiveSecCheck = 0;
    HideClickEffect();
    if (const auto row = GameData::GetQandAData(_QandAID); row && _ChooseIndex != kNoAnswer) {
        const bool right = _RealAnswer == _randAnswer[_ChooseIndex];
        // The text for a wrong answer is a format that takes the text of the right one.
        ShowTalk(right
                     ? GameData::GetBasicUIText(row->rightstring)
                     : Format(GameData::GetBasicUIText(row->wrongstring), GameData::GetBasicUIText(AnswerOf(*row, 0))));
        if (!WaitBehindMask(right ? QAStateStep::rightStep : QAStateStep::wrongStep)) return;
    }
    _ChooseIndex = kNoAnswer;
}

void LoadingQuiz::AutoNext() {
    if (_step != QAStateStep::QuestionStep) return CheckNextStep();
    // A timeout is judged at once, without the click effect.
    _ChooseIndex = kAnswerOnTimeOut;
    CheckAnswer();
}

void LoadingQuiz::CheckNextStep() {
    FiveSecCheck = 0;
    HidePanels();
    // Only a step that follows an answer, right or wrong, can lead to a reward. The reward step is
    // not among them, so the next call goes on to a new row and does not show the same reward
    // again.
    const bool answered = _step == QAStateStep::rightStep || _step == QAStateStep::wrongStep;
    const auto row = answered ? GameData::GetQandAData(_QandAID) : nullptr;
    row && row->icontag != 0 ? ShowReward(row->icontag) : PlayNextQandA();
}

void LoadingQuiz::ShowReward(int tag) {
    ShowPart(Root_Reward, true);
    ShowPart(_QAMask, true);
    if (_rewardIcon) _rewardIcon->SetCurTag(std::to_string(tag));
    _step = QAStateStep::rewardStep;
}

// A zero _FxTime and the step None together make UpdateQuiz do nothing. The effect is hidden
// before the choice is forgotten, as it is found through it. _QandAID is kept, so a later
// PlayNextQandA goes on with the following row.
void LoadingQuiz::EndQuiz() {
    HidePanels();
    HideClickEffect();
    _ChooseIndex = kNoAnswer;
    _FxTime = 0;
    _step = QAStateStep::None;
}

// The two areas make room for the speaker.
void LoadingQuiz::SetNPCplace(int npc) {
    // Speaker 1 puts talk at 150 and questions at 60; speakers 2 and 3 put them at 450 and 470.
    // Any other number shows no speaker and gives 150 and 470.
    const bool speakerOnLeft = npc == 2 || npc == 3;
    _TArea->UseTransform<RectTransform>().SetAnchoredPosition({speakerOnLeft ? 450.f : 150.f, -45});
    _QArea->UseTransform<RectTransform>().SetAnchoredPosition({npc == 1 ? 60.f : 470.f, -30});
    _npc1->SetActive(npc == 1);
    _npc2->SetActive(npc == 2);
    _npc3->SetActive(npc == 3);
}

void LoadingQuiz::HideClickEffect() {
    // Without a choice the index is -1, which must not reach the array.
    if (_ChooseIndex != kNoAnswer) ShowPart(_ClickFX[_ChooseIndex], false);
}

void LoadingQuiz::HidePanels() {
    for (const auto panel : {Root_Question, Root_Reward, _QAMask}) ShowPart(panel, false);
}

void LoadingQuiz::DescribeQuiz(Type<WndForm_LoadingScreen>& type) {
    // The click handlers are bound through the screen, which is the type being described, and pass
    // on only what the quiz needs.
    const auto answer = [](WndForm_LoadingScreen& screen, Component*, PointerEventData&, Action_Type action) {
        screen.FirstPatchQuest(action);
    };
    const auto close = [](WndForm_LoadingScreen& screen, Component*, PointerEventData&, Action_Type) {
        screen.CheckNextStep();
    };
    type.Field("Root_Question", &LoadingQuiz::Root_Question, Native)
        .Field("Root_Reward", &LoadingQuiz::Root_Reward, Native)
        .Field("_QAMask", &LoadingQuiz::_QAMask, Native)
        .Field("_rewardIcon", &LoadingQuiz::_rewardIcon, Native)
        .Field("_QArea", &LoadingQuiz::_QArea, Native)
        .Field("_TArea", &LoadingQuiz::_TArea, Native)
        .Field("_NormalTalkText", &LoadingQuiz::_NormalTalkText, Native)
        .Field("TalkText", &LoadingQuiz::TalkText, Native)
        .Field("_npc1", &LoadingQuiz::_npc1, Native)
        .Field("_npc2", &LoadingQuiz::_npc2, Native)
        .Field("_npc3", &LoadingQuiz::_npc3, Native)
        .Field("_AnswerGroup", &LoadingQuiz::_AnswerGroup, Native)
        .Field("_answerText", &LoadingQuiz::_answerText, Native)
        .Field("_ClickFX", &LoadingQuiz::_ClickFX, Native)
        .Method("FirstPatchQuest", answer, Native)
        .Method("OnCloseQandA", close, Native);
}

}  // namespace kavrix
