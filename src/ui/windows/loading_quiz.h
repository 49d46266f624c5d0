// The part of the loading screen that plays the design table of questions while the first download runs. It moves on by
// itself when the player does not.
#pragma once

#include <array>

#include "ui/framework/wnd_form.h"

namespace kavrix {

class Text;
class UIImagePicker;
class WndForm_LoadingScreen;
struct QandAGameData;

class LoadingQuiz {
public:
    enum class QAStateStep { None, TalkStep, QuestionStep, rightStep, wrongStep, rewardStep };

    // The next row of the table; past its end, a random one of the closing remarks.
    void PlayNextQandA();
    QAStateStep step() const { return _step; }

protected:
    // While `paused`, only an answer that was given already is dealt with.
    void UpdateQuiz(float dTime, bool paused);
    void EndQuiz();
    static void DescribeQuiz(Type<WndForm_LoadingScreen>& type);

private:
    static constexpr int kAnswers = 4;
    static constexpr int kNoAnswer = -1;

    void FirstPatchQuest(Action_Type action);
    void CheckAnswer();
    void AutoNext();
    void CheckNextStep();

    void ShowTalk(const std::string& text);
    bool WaitBehindMask(QAStateStep step);
    void ShowQuestion(const QandAGameData& row);
    void ShowReward(int tag);
    void SetNPCplace(int npc);
    void HideClickEffect();
    void HidePanels();

    Handle<GameObject> Root_Question;
    Handle<GameObject> Root_Reward;
    Handle<GameObject> _QAMask;
    Handle<UIImagePicker> _rewardIcon;
    Handle<GameObject> _QArea;
    Handle<GameObject> _TArea;
    Handle<Text> _NormalTalkText;
    Handle<Text> TalkText;
    Handle<GameObject> _npc1, _npc2, _npc3;
    Handle<GameObject> _AnswerGroup;
    std::array<Handle<Text>, kAnswers> _answerText;
    std::array<Handle<GameObject>, kAnswers> _ClickFX;

    QAStateStep _step = QAStateStep::None;
    int _QandAID = 0;
    int _RealAnswer = 0;                      // a text id, as are the answers below
    std::array<int, kAnswers> _randAnswer{};  // as they are shown
    int _ChooseIndex = kNoAnswer;
    float _FxTime = 0;  // left until the chosen answer is judged
    float FiveSecCheck = 0;
};

}  // namespace kavrix
