/*
 * Slides side panels between two coordinates that Awake stores in _positionMoving, whose x and y
 * members hold the two ends of a move along one axis, not a point. Show and Hide each tween toward
 * one end and run the optional callback on completion. Awake has to run first: it checks the panel
 * pointer and computes the ends, and the moves then use both without checking again.
 */
#include "ui/movable_side_ui.h"

#include "engine/camera/screen.h"
#include "engine/game_object.h"
#include "engine/tween/tween.h"
#include "engine/widgets/rect_transform.h"
#include "ui/required.h"

namespace QuelLibrary::UI {

namespace {
// Callbacks are optional; the tween facility takes an empty one as none.
std::function<void()> OrNothing(std::function<void()> callback) { return callback ? std::move(callback) : nullptr; }
}  // namespace

engine::RectTransform& MovableSideUI::SideUI(const char* component) {
    return Required(_sideUI, *this, component, "side panel");
}

void MovableSideUiAxisY::Awake() {
    engine::RectTransform& side = SideUI("MovableSideUiAxisY");
    // A zero offset takes the panel's height, cut to a whole number. A height of 240.7 with
    // MoveType::Down gives 240, then -240, so an authored Y of 100 yields the ends 100 (hidden)
    // and -140 (shown).
    if (_offset == 0) _offset = static_cast<int>(side.GetRect().height);
    _offset *= _moveType == MoveType::Up ? 1 : -1;
    const float authored = side.AnchoredPosition().y;
    _positionMoving = {authored, authored + static_cast<float>(_offset)};
}

void MovableSideUiAxisY::Show(std::function<void()> callback) {
    // Without this, a Hide still in progress would deactivate the panel on completion, after Show
    // had activated it.
    engine::Tween::Kill(*_sideUI);
    _sideUI->GameObject().SetActive(true);
    engine::Tween::AnchorPosY(*_sideUI, _positionMoving.y, _moveTime).OnComplete(OrNothing(std::move(callback)));
}

void MovableSideUiAxisY::Hide(std::function<void()> callback) {
    engine::Tween::Kill(*_sideUI);
    engine::RectTransform* side = _sideUI;
    engine::Tween::AnchorPosY(*side, _positionMoving.x, _moveTime).OnComplete([side, callback = std::move(callback)] {
        // Deactivated only once the slide is over, so the panel stays visible on its way out, and
        // before the callback, which therefore finds it inactive.
        side->GameObject().SetActive(false);
        if (callback) callback();
    });
}

void MovableSideUIAxisX::Awake() {
    engine::RectTransform& side = SideUI("MovableSideUIAxisX");
    const float authored = side.AnchoredPosition().x;
    // The authored place is the hidden end: an authored X of -300 and a width of 300 give -300
    // hidden and 0 shown.
    _positionMoving = {authored, authored + side.GetRect().width};
}

void MovableSideUIAxisX::Show(std::function<void()> callback) {
    engine::Tween::AnchorPosX(*_sideUI, _positionMoving.y, _moveTime).OnComplete(OrNothing(std::move(callback)));
}

void MovableSideUIAxisX::Hide(std::function<void()> callback) {
    engine::Tween::AnchorPosX(*_sideUI, _positionMoving.x, _moveTime).OnComplete(OrNothing(std::move(callback)));
}

void MovableFullRectSideUIAxisY::Awake() {
    engine::RectTransform& own =
        Required(dynamic_cast<engine::RectTransform*>(GameObject().GetComponent<engine::Transform>()), *this,
                 "MovableFullRectSideUIAxisY", "rect transform");
    SideUI("MovableFullRectSideUIAxisY");
    const float authored = own.LocalPosition().y;
    // The ends are reversed compared with the two classes above: x is the shown end and y the
    // hidden one. An authored Y of 0 and a safe area 1800 high give 0 shown and -1800 hidden.
    _positionMoving = {authored, authored - _screen->SafeArea.height};
    auto position = own.LocalPosition();
    position.y = _positionMoving.y;
    // Placed at the hidden end at once, without a tween, so that the first Show has the full
    // distance to travel.
    own.SetLocalPosition(position);
}

void MovableFullRectSideUIAxisY::Show(std::function<void()> callback) {
    engine::Tween::Kill(*_sideUI);
    _sideUI->GameObject().SetActive(true);
    auto& own = *GameObject().GetComponent<engine::Transform>();
    engine::Tween::LocalMoveY(own, _positionMoving.x, _moveTime).OnComplete(OrNothing(std::move(callback)));
}

void MovableFullRectSideUIAxisY::Hide(std::function<void()> callback) {
    engine::Tween::Kill(*_sideUI);
    auto& own = *GameObject().GetComponent<engine::Transform>();
    engine::Tween::LocalMoveY(own, _positionMoving.y, _moveTime).OnComplete([this, callback = std::move(callback)] {
        GameObject().SetActive(false);
        if (callback) callback();
    });
}

}  // namespace QuelLibrary::UI
