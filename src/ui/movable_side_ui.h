#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/widgets/geometry.h"

namespace engine {
class RectTransform;
struct Screen;
}  // namespace engine

namespace QuelLibrary::UI {

// Moves a side panel between a hidden and a shown position, computed once when created from
// the layout as authored.
class MovableSideUI : public engine::Component {
public:
    struct Fields {
        engine::RectTransform* sideUI = nullptr;
        int offset = 0;
        float moveTime = 0.35f;
    };

    virtual void Show(std::function<void()> callback = nullptr) = 0;
    virtual void Hide(std::function<void()> callback = nullptr) = 0;

    // The two ends of the move; which one is shown depends on the variant.
    engine::Vector2 PositionMoving() const { return _positionMoving; }
    int Offset() const { return _offset; }

protected:
    explicit MovableSideUI(Fields fields) : _sideUI(fields.sideUI), _offset(fields.offset), _moveTime(fields.moveTime) {}
    engine::RectTransform& SideUI(const char* component);

    engine::RectTransform* _sideUI;
    int _offset;
    float _moveTime;
    engine::Vector2 _positionMoving{};
};

// Slides the panel's anchored Y by its offset (its own height when the offset is 0), up or
// down. Each move stops the panel's earlier tweens, so an interrupted move never calls back.
class MovableSideUiAxisY final : public MovableSideUI {
public:
    enum class MoveType : int { Up = 0, Down = 1 };

    MovableSideUiAxisY(Fields fields, MoveType moveType) : MovableSideUI(fields), _moveType(moveType) {}

    void Awake() override;
    void Show(std::function<void()> callback = nullptr) override;
    void Hide(std::function<void()> callback = nullptr) override;

private:
    MoveType _moveType;
};

// Slides the panel's anchored X by its width. It neither stops earlier moves nor shows or
// hides anything.
class MovableSideUIAxisX final : public MovableSideUI {
public:
    explicit MovableSideUIAxisX(Fields fields) : MovableSideUI(fields) {}

    void Awake() override;
    void Show(std::function<void()> callback = nullptr) override;
    void Hide(std::function<void()> callback = nullptr) override;
};

// Moves its own full-screen view by the safe area's height: it starts one safe-area height
// below, shown at its authored place.
class MovableFullRectSideUIAxisY final : public MovableSideUI {
public:
    MovableFullRectSideUIAxisY(Fields fields, const engine::Screen& screen) : MovableSideUI(fields), _screen(&screen) {}

    void Awake() override;
    void Show(std::function<void()> callback = nullptr) override;
    void Hide(std::function<void()> callback = nullptr) override;

private:
    const engine::Screen* _screen;
};

}  // namespace QuelLibrary::UI
