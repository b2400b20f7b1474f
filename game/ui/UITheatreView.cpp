/*
 * Shows a replay's state and reports the player's choices as events. SetParts wires the buttons
 * and the scrub bar and keeps handles to what is drawn; SetCurve shapes the score columns; Display
 * redraws the rest from one Shown and passes its review part on to DisplayReview. Besides the
 * handles, the view remembers the hand's last path, so that the hand is only directed anew when
 * the path changes.
 */
#include "game/ui/UITheatreView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/locale/LocalizedItem.h"
#include "game/tutorial/UITutorial.h"
#include "game/ui/ScrubBar.h"
#include "game/ui/TwoStateButton.h"
#include "game/ui/WindowSkin.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tessera::UI {

void UITheatreView::SetParts(const Parts& parts) {
    _clicks.Dispose();
    // The handler keeps a reference to the event, so the event must outlive the subscription;
    // those passed below belong to the view.
    const auto wire = [this](Engine::Button* button, Engine::Event<>& raised) {
        if (button) {
            _clicks += button->OnClick().Subscribe([&raised] { raised.Raise(); });
        }
    };
    wire(parts.ButtonPlay, PlayClick);
    wire(parts.ButtonStepBack, StepBackClick);
    wire(parts.ButtonStepForward, StepForwardClick);
    wire(parts.ButtonPlayOn, PlayOnClick);
    wire(parts.ButtonReview, ReviewClick);
    // The button's place is what DropClick carries. A missing button leaves its slot without a new
    // handle, and the later buttons keep their places.
    for (int i = 0; i < ReviewedCount; ++i) {
        if (Engine::Button* button = parts.ButtonDrops[static_cast<std::size_t>(i)]) {
            _clicks += button->OnClick().Subscribe([this, i] { DropClick.Raise(i); });
            _drops[static_cast<std::size_t>(i)] = button->GetHandle<Engine::Button>();
        }
    }
    for (int i = 0; i < SpeedCount; ++i) {
        if (Engine::Button* button = parts.ButtonSpeeds[static_cast<std::size_t>(i)]) {
            _clicks += button->OnClick().Subscribe([this, i] { SpeedClick.Raise(i); });
            _speeds[static_cast<std::size_t>(i)] = button->GetHandle<Engine::Button>();
        }
    }
    if (parts.Scrub) {
        // Sliding and letting go stay separate events, so a listener can preview the first and
        // seek only on the second.
        _clicks += parts.Scrub->Moved.Subscribe([this](float fraction) { SeekMoved.Raise(fraction); });
        _clicks += parts.Scrub->Released.Subscribe([this](float fraction) { SeekChosen.Raise(fraction); });
    }
    if (parts.ButtonClose) {
        SetCloseButton(parts.ButtonClose->OnClick(), parts.ButtonClose->GetGameObject());
    }
    _playFace = Engine::HandleOf(parts.PlayFace);
    _progress = Engine::HandleOf(parts.Progress);
    _curve.clear();
    for (Engine::Image* column : parts.Curve) {
        _curve.push_back(Engine::HandleOf(column));
    }
    _curveHeight = parts.CurveHeight;
    _score = Engine::HandleOf(parts.TextScore);
    _time = Engine::HandleOf(parts.TextTime);
    _practice = Engine::HandleOf(parts.TextPractice);
    _controls = Engine::HandleOf(parts.Controls);
    _review = Engine::HandleOf(parts.ButtonReview);
    _reviewPanel = Engine::HandleOf(parts.ReviewPanel);
    _reviewing = Engine::HandleOf(parts.TextReviewing);
    _played = Engine::HandleOf(parts.TextPlayed);
    _hand = Engine::HandleOf(parts.Hand);
}

void UITheatreView::SetCurve(const std::vector<int>& scores) {
    // The scale is the game's own highest score, so the best moment reaches the full height.
    const int highest = scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end());
    for (std::size_t i = 0; i < _curve.size(); ++i) {
        Engine::Image* column = _curve[i].Get();
        auto* rect = column ? column->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
        if (!rect) {
            continue;
        }
        // Each column shows the score at its middle moment; a game that never scored shows a flat line.
        const std::size_t sample = scores.empty() ? 0 : std::min(scores.size() - 1, (2 * i + 1) * scores.size() / (2 * _curve.size()));
        // With 100 scores and 10 columns, the first column samples place 5 and the last place 95.
        // The checks here keep an empty list from being read and a highest of zero from being
        // divided by.
        const float share = highest > 0 && !scores.empty() ? static_cast<float>(scores[sample]) / static_cast<float>(highest) : 0.0F;
        // At a curve height of 40, a score of 50 against a highest of 200 makes a column 10 high.
        // It is placed at -20 + 5 = -15, so with a centred pivot its foot is at -20 whatever its
        // height. The minimum of 2 keeps a scoreless column visible.
        const float height = std::max(2.0F, share * _curveHeight);
        const Engine::Vector2 placed = rect->AnchoredPosition();
        rect->SetSize({rect->Size().X, height});
        // Standing on the track: the column's foot stays where the template put it.
        rect->SetAnchoredPosition({placed.X, -_curveHeight / 2.0F + height / 2.0F});
    }
}

void UITheatreView::Display(const Shown& shown) {
    if (Engine::Label* score = _score.Get()) {
        score->SetText(std::to_string(shown.Score));
    }
    if (Engine::Label* time = _time.Get()) {
        // The time is set in practice too, though its label is hidden then.
        time->SetText(TimeText(shown.Seconds, shown.DurationSeconds));
        time->GetGameObject().SetActive(!shown.IsPractice);
    }
    if (Engine::Label* practice = _practice.Get()) {
        practice->GetGameObject().SetActive(shown.IsPractice);
    }
    if (Engine::GameObject* controls = _controls.Get()) {
        controls->SetActive(!shown.IsPractice);
    }
    if (Engine::Image* progress = _progress.Get()) {
        // A length of zero shows an empty bar instead of dividing by it, and a time past the end
        // stays at full.
        progress->SetFillAmount(
            shown.DurationSeconds > 0.0 ? static_cast<float>(std::clamp(shown.Seconds / shown.DurationSeconds, 0.0, 1.0)) : 0.0F);
    }
    if (TwoStateButton* face = _playFace.Get()) {
        // The button shows what a press does.
        face->Switch(!shown.IsPlaying);
    }
    for (int i = 0; i < SpeedCount; ++i) {
        Engine::Button* button = _speeds[static_cast<std::size_t>(i)].Get();
        if (Engine::Graphic* face = button ? button->TargetGraphic() : nullptr) {
            // The chosen speed is tinted white and the others grey; an index matching no button
            // leaves them all grey.
            face->SetColor(i == shown.SpeedIndex ? Engine::Color::White() : Engine::Color::FromRgba8(0x70, 0x78, 0x88));
        }
    }
    DisplayReview(shown.Reviewed, shown.IsPractice);
}

// Before the review starts its button is offered, and afterwards the panel takes the button's
// place. Practice hides both, whatever the review's state.
void UITheatreView::DisplayReview(const Review& review, bool isPractice) {
    if (Engine::Button* button = _review.Get()) {
        button->GetGameObject().SetActive(!isPractice && !review.IsStarted);
    }
    if (Engine::GameObject* panel = _reviewPanel.Get()) {
        panel->SetActive(!isPractice && review.IsStarted);
    }
    if (Engine::Label* reviewing = _reviewing.Get()) {
        // Visible while the review runs, and again when it is done and found no drops. With drops
        // found, their buttons stand for the result instead.
        reviewing->GetGameObject().SetActive(!review.IsDone || review.DropSeconds.empty());
        if (auto* item = reviewing->GetGameObject().GetComponent<Locale::LocalizedItem>()) {
            item->SetKey(review.IsDone ? "theatre_review_none" : "theatre_review_running", {std::to_string(review.Percent)});
        }
    }
    for (std::size_t i = 0; i < _drops.size(); ++i) {
        Engine::Button* button = _drops[i].Get();
        if (!button) {
            continue;
        }
        // Drops appear only once the review is done; buttons beyond the number found are hidden.
        const bool isShown = review.IsDone && i < review.DropSeconds.size();
        button->GetGameObject().SetActive(isShown);
        if (!isShown) {
            continue;
        }
        if (auto* caption = button->GetGameObject().FindChild("Text")) {
            if (auto* label = caption->GetComponent<Engine::Label>()) {
                // TimeText always writes a pair, here "1:05 / 0:00" for 65 seconds, and the cut at
                // the first space leaves "1:05". As the length passed is zero, hours are never
                // split off: 3725 seconds reads "62:05".
                const std::string moment = TimeText(review.DropSeconds[i], 0.0);
                label->SetText(moment.substr(0, moment.find(' ')));
            }
        }
        if (Engine::Graphic* face = button->TargetGraphic()) {
            face->SetColor(static_cast<int>(i) == review.Chosen ? Engine::Color::White() : Engine::Color::FromRgba8(0x70, 0x78, 0x88));
        }
    }
    if (Engine::Label* played = _played.Get()) {
        // A negative Chosen means no drop is picked. The sentence is filled from Played only when
        // it holds exactly three texts.
        const bool isShown = review.Chosen >= 0 && review.Played.size() == 3;
        played->GetGameObject().SetActive(isShown);
        if (auto* item = played->GetGameObject().GetComponent<Locale::LocalizedItem>(); item && isShown) {
            item->SetKey("theatre_review_played", review.Played);
        }
    }
    // Display can run many times with the same path; without this check each run would call
    // MoveHandByPath again. Anything that must be refreshed on every call has to stand above this
    // return.
    if (review.HandPath == _handPath) {
        return;
    }
    _handPath = review.HandPath;
    if (Tutorial::UITutorial* hand = _hand.Get()) {
        hand->GetGameObject().SetActive(!_handPath.empty());
        // Without a path the hand's movement is ended as well as the hand hidden.
        if (_handPath.empty()) {
            hand->KillMoveHand();
            hand->ShowHand(false);
        } else {
            // The tutorial's component serves here for its hand alone, so its other pieces are
            // switched off before the hand sets out.
            hand->ShowSkipButton(false);
            hand->ShowBalloon(false);
            hand->ShowNextButton(false);
            hand->ShowImage20(false);
            hand->MoveHandByPath(_handPath);
        }
    }
}

std::string UITheatreView::TimeText(double seconds, double durationSeconds) {
    // The length decides the form for both times, so they match: 65 seconds into 3725 reads
    // "0:01:05 / 1:02:05", not "1:05 / 1:02:05".
    const auto format = [hasHours = durationSeconds >= 3600.0](double at) {
        // Times are rounded down, and a negative one is written as zero.
        const auto whole = static_cast<long long>(std::floor(std::max(0.0, at)));
        if (hasHours) {
            return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
        }
        return fmt::format("{}:{:02}", whole / 60, whole % 60);
    };
    return format(seconds) + " / " + format(durationSeconds);
}

}  // namespace Tessera::UI
