/*
 * Advances the running tweens once per frame and writes their values into widgets. Start appends a
 * record and returns a handle that finds it again by id; Update reads the start value, moves the
 * record on, writes the result and calls the completion callback. Callbacks may start or kill
 * tweens during that walk, so Kill then only marks records dead and Update erases them at its end.
 * Targets are raw pointers used without a check, so a widget's tweens must be killed before the
 * widget is deleted.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <stdexcept>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/transform.h"

namespace engine {

namespace {
TweenRunner* current = nullptr;

// Rectangles are stored as their Transform base and images as their Graphic base.
RectTransform* AsRect(void* target) { return static_cast<RectTransform*>(static_cast<Transform*>(target)); }
Image* AsImage(void* target) { return static_cast<Image*>(static_cast<Graphic*>(target)); }

// Single-number properties travel in x, with y and z zero; only Scale uses all three.
Vector3 Read(TweenProperty property, void* target) {
    switch (property) {
        case TweenProperty::GroupAlpha:
            return {static_cast<CanvasGroup*>(target)->Alpha(), 0, 0};
        case TweenProperty::GraphicAlpha:
            return {static_cast<Graphic*>(target)->Alpha(), 0, 0};
        case TweenProperty::Scale:
            return static_cast<Transform*>(target)->LocalScale();
        case TweenProperty::AnchoredX:
            return {AsRect(target)->AnchoredPosition().x, 0, 0};
        case TweenProperty::AnchoredY:
            return {AsRect(target)->AnchoredPosition().y, 0, 0};
        case TweenProperty::LocalX:
            return {static_cast<Transform*>(target)->LocalPosition().x, 0, 0};
        case TweenProperty::LocalY:
            return {static_cast<Transform*>(target)->LocalPosition().y, 0, 0};
        case TweenProperty::FillAmount:
            return {AsImage(target)->FillAmount(), 0, 0};
    }
    return {};
}

void Write(TweenProperty property, void* target, Vector3 value) {
    switch (property) {
        case TweenProperty::GroupAlpha:
            static_cast<CanvasGroup*>(target)->SetAlpha(value.x);
            return;
        case TweenProperty::GraphicAlpha:
            static_cast<Graphic*>(target)->SetAlpha(value.x);
            return;
        case TweenProperty::Scale:
            static_cast<Transform*>(target)->SetLocalScale(value);
            return;
        case TweenProperty::AnchoredX: {
            auto* rect = AsRect(target);
            // Replaces one axis and reads the other afresh at each write, so an x and a y tween
            // can run on one rectangle together.
            rect->SetAnchoredPosition({value.x, rect->AnchoredPosition().y});
            return;
        }
        case TweenProperty::AnchoredY: {
            auto* rect = AsRect(target);
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, value.x});
            return;
        }
        case TweenProperty::LocalX: {
            auto* transform = static_cast<Transform*>(target);
            Vector3 position = transform->LocalPosition();
            position.x = value.x;
            transform->SetLocalPosition(position);
            return;
        }
        case TweenProperty::LocalY: {
            auto* transform = static_cast<Transform*>(target);
            Vector3 position = transform->LocalPosition();
            position.y = value.x;
            transform->SetLocalPosition(position);
            return;
        }
        case TweenProperty::FillAmount:
            AsImage(target)->SetFillAmount(value.x);
            return;
    }
}

Vector3 Mix(Vector3 from, Vector3 to, float p) {
    return {from.x + (to.x - from.x) * p, from.y + (to.y - from.y) * p, from.z + (to.z - from.z) * p};
}
}  // namespace

// Copied into each record by Start, so a change affects only tweens started later.
Ease TweenRunner::DefaultEase = Ease::OutQuad;

TweenRunner& TweenRunner::Instance() {
    Application* app = Application::Current();
    if (app == nullptr) throw std::logic_error("Tweens need a running application");
    // A runner that belongs to another application, or is marked destroyed, is not reused.
    if (current != nullptr && !current->IsDestroyed() && &current->App() == app) return *current;
    engine::GameObject& host = app->CreateObject("(Tweens)");
    host.MarkPersistent();
    return *host.AddComponent<TweenRunner>();
}

// Does nothing without a runner, so ending tweens does not create one.
void TweenRunner::KillTargetIfRunning(const void* target) {
    if (current != nullptr) current->Kill(target);
}

void TweenRunner::Awake() {
    current = this;
    // Enough for a busy screen; a frame then never grows the list.
    _records.reserve(256);
}

void TweenRunner::OnDestroy() {
    // Another application's runner may have taken over current by now and must keep it.
    if (current == this) current = nullptr;
    _records.clear();
}

TweenHandle TweenRunner::Start(TweenProperty property, void* target, Vector3 to, float duration) {
    const std::uint64_t id = _nextId++;
    // Started from a completion callback, it begins with the time the finished tween had left
    // over in this frame, so a chain of tweens keeps its total length whatever the frame rate.
    const float firstStep = _depth > 0 ? _carry : -1.0f;
    // The start value stays empty here, as Update reads it once the delay is over. A negative
    // duration becomes 0, an instant tween.
    _records.push_back(Record{id, property, target, {}, to, std::max(duration, 0.0f), 0.0f, 0.0f, DefaultEase, false,
                              true, firstStep, nullptr});
    return TweenHandle(this, id);
}

// The returned pointer holds only until the list next grows or shrinks. A tween that is dead but
// not yet erased counts as missing.
TweenRunner::Record* TweenRunner::Find(std::uint64_t id) {
    // Ids grow with the list, so a binary search finds the record.
    auto it = std::lower_bound(_records.begin(), _records.end(), id,
                               [](const Record& record, std::uint64_t key) { return record.id < key; });
    if (it == _records.end() || it->id != id || !it->alive) return nullptr;
    return &*it;
}

void TweenRunner::Kill(const void* target) {
    for (Record& record : _records)
        if (record.alive && record.target == target) {
            record.alive = false;
            record.onComplete = nullptr;
        }
    // Erasing during Update would shift the indexes it walks by, so dead records then wait for its
    // end. Erasing keeps the order, which the binary search in Find needs.
    if (_depth == 0) std::erase_if(_records, [](const Record& record) { return !record.alive; });
}

bool TweenRunner::IsTweening(const void* target) const {
    return std::any_of(_records.begin(), _records.end(),
                       [&](const Record& record) { return record.alive && record.target == target; });
}

std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_records.begin(), _records.end(), [](const Record& record) { return record.alive; }));
}

void TweenRunner::Update(float deltaTime) {
    ++_depth;
    const std::uint64_t firstNew = _nextId;
    // By index and to the current end: tweens started by callbacks join this frame with the
    // leftover time of the tween that started them.
    for (std::size_t i = 0; i < _records.size(); ++i) {
        Record& record = _records[i];
        if (!record.alive) continue;
        // An instant tween started in this frame waits for the next one, so a loop of instant
        // tweens cannot spin forever inside one frame.
        if (record.id >= firstNew && record.duration <= 0.0f) continue;
        float step = deltaTime;
        // A tween started by a callback uses its leftover time once, then full frames.
        if (record.firstStep >= 0.0f) {
            step = record.firstStep;
            record.firstStep = -1.0f;
        }
        // Time beyond the delay goes on to the tween: a delay of 0.05 and a step of 0.08 leave
        // 0.03.
        if (record.delay > 0.0f) {
            if (step < record.delay) {
                record.delay -= step;
                continue;
            }
            step -= record.delay;
            record.delay = 0.0f;
        }
        if (!record.started) {
            // Read only after the delay, so the tween begins from the value the widget has by
            // then.
            record.from = Read(record.property, record.target);
            record.started = true;
        }
        record.elapsed += step;
        const float t = record.duration <= 0.0f ? 1.0f : std::min(1.0f, record.elapsed / record.duration);
        // The last write uses the end value itself, free of rounding. Before that, OutQuad from 0
        // to 100 at t = 0.5 gives p = 0.75 and writes 75.
        Write(record.property, record.target, t >= 1.0f ? record.to : Mix(record.from, record.to, Evaluate(record.ease, t)));
        if (t < 1.0f) continue;
        // Marked dead before the callback, so a handle queried inside it already reports the tween
        // as inactive.
        record.alive = false;
        std::function<void()> callback = std::move(record.onComplete);
        record.onComplete = nullptr;
        // With a duration of 0.25 and 0.3 elapsed, 0.05 is left for a tween the callback starts.
        // The record must not be used after the call, since a callback that grows the list can
        // invalidate the reference.
        _carry = record.duration <= 0.0f ? step : record.elapsed - record.duration;
        if (callback) callback();
        _carry = 0.0f;
    }
    --_depth;
    std::erase_if(_records, [](const Record& record) { return !record.alive; });
}

// Has no effect once the tween has ended; on a tween already moving, it holds the value where it
// is for that time.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* record = _runner != nullptr ? _runner->Find(_id) : nullptr) record->delay = std::max(seconds, 0.0f);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* record = _runner != nullptr ? _runner->Find(_id) : nullptr) record->ease = ease;
    return *this;
}

// Replaces an earlier callback; on a tween that has already ended the new one is dropped.
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* record = _runner != nullptr ? _runner->Find(_id) : nullptr) record->onComplete = std::move(callback);
    return *this;
}

// Comparing with current first avoids searching a runner that is gone.
bool TweenHandle::IsActive() const { return _runner != nullptr && current == _runner && _runner->Find(_id) != nullptr; }

}  // namespace engine
