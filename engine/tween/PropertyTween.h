#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace Engine {

// Arithmetic on the kinds of value a tween can drive.
template <class T>
struct TweenMath;

template <>
struct TweenMath<float> {
    static float Zero() { return 0.0F; }
    static float Add(float a, float b) { return a + b; }
    static float Subtract(float a, float b) { return a - b; }
    static float Scale(float a, float k) { return a * k; }
};

template <>
struct TweenMath<Vector2> {
    static Vector2 Zero() { return {}; }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Subtract(Vector2 a, Vector2 b) { return a - b; }
    static Vector2 Scale(Vector2 a, float k) { return a * k; }
};

template <>
struct TweenMath<Vector3> {
    static Vector3 Zero() { return {}; }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Subtract(Vector3 a, Vector3 b) { return a - b; }
    static Vector3 Scale(Vector3 a, float k) { return a * k; }
};

template <>
struct TweenMath<Color> {
    static Color Zero() { return {0.0F, 0.0F, 0.0F, 0.0F}; }
    static Color Add(Color a, Color b) { return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A}; }
    static Color Subtract(Color a, Color b) { return {a.R - b.R, a.G - b.G, a.B - b.B, a.A - b.A}; }
    static Color Scale(Color a, float k) { return {a.R * k, a.G * k, a.B * k, a.A * k}; }
};

// A tween over one property reached through a getter and a setter. The start
// value is read when the tween starts; every step writes
// start + Offset(eased progress) + change × cycles.
template <class T>
class PropertyTween : public Tween {
public:
    using Math = TweenMath<T>;
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    PropertyTween(TweenManager* manager, Getter getter, Setter setter, double duration)
        : Tween(manager, false), _getter(std::move(getter)), _setter(std::move(setter)), _duration(duration > 0.0 ? duration : 0.0) {}

    double Duration() const override { return _duration; }
    void SetRelative(bool isRelative) override { _isRelative = isRelative; }

protected:
    void Startup() override {
        if (!IsLinkAlive()) {
            return;
        }
        _start = _getter ? _getter() : Math::Zero();
        Prepare();
    }

    void Render(double time, int cycles, bool fireCallbacks) override {
        (void)fireCallbacks;
        if (!_setter || !IsLinkAlive()) {
            return;
        }
        const float progress = _duration > 0.0 ? static_cast<float>(time / _duration) : 1.0F;
        _setter(ValueAt(ApplyEase(GetEase(), progress), cycles));
    }

    virtual T ValueAt(float eased, int cycles) const {
        return Math::Add(Math::Add(_start, Offset(eased)), Math::Scale(_change, static_cast<float>(cycles)));
    }

    // After the start value was read: work out the change of one loop.
    virtual void Prepare() = 0;
    virtual T Offset(float eased) const = 0;

    bool IsRelative() const { return _isRelative; }

    T _start = Math::Zero();
    T _change = Math::Zero();

private:
    Getter _getter;
    Setter _setter;
    double _duration;
    bool _isRelative = false;
};

// From the start value to an end value (or by an offset, when relative).
template <class T>
class ValueTween final : public PropertyTween<T> {
public:
    using Base = PropertyTween<T>;

    ValueTween(TweenManager* manager, typename Base::Getter getter, typename Base::Setter setter, T end, double duration)
        : Base(manager, std::move(getter), std::move(setter), duration), _end(end) {}

protected:
    void Prepare() override {
        _target = this->IsRelative() ? Base::Math::Add(this->_start, _end) : _end;
        this->_change = Base::Math::Subtract(_target, this->_start);
    }
    T Offset(float eased) const override { return Base::Math::Scale(this->_change, eased); }
    // Exactly on the target at the end of a loop, not a rounding error away.
    T ValueAt(float eased, int cycles) const override {
        const T base = eased == 1.0F ? _target : Base::Math::Add(this->_start, Offset(eased));
        return cycles == 0 ? base : Base::Math::Add(base, Base::Math::Scale(this->_change, static_cast<float>(cycles)));
    }

private:
    T _end;
    T _target = Base::Math::Zero();
};

// Shakes by `punch` around the start value and settles back on it: `vibrato`
// swings, the first reaching the whole punch, fading out to the end; the
// swings back past the start are `elasticity` (0..1) as wide.
template <class T>
class PunchTween final : public PropertyTween<T> {
public:
    using Base = PropertyTween<T>;

    PunchTween(TweenManager* manager, typename Base::Getter getter, typename Base::Setter setter, T punch, double duration, int vibrato,
               float elasticity);

    // The punch's share at progress t: 0 at both ends, 1 at the first swing.
    static float Shake(float t, int vibrato, float elasticity);

protected:
    void Prepare() override { this->_change = Base::Math::Zero(); }
    T Offset(float eased) const override { return Base::Math::Scale(_punch, Shake(eased, _vibrato, _elasticity)); }

private:
    T _punch;
    int _vibrato;
    float _elasticity;
};

// Through the given points in order, on straight segments at constant speed.
// Relative: the points are offsets from the start.
class PathTween final : public PropertyTween<Vector3> {
public:
    PathTween(TweenManager* manager, Getter getter, Setter setter, std::vector<Vector3> points, double duration)
        : PropertyTween(manager, std::move(getter), std::move(setter), duration), _points(std::move(points)) {}

protected:
    void Prepare() override;
    Vector3 Offset(float eased) const override;

private:
    std::vector<Vector3> _points;
    std::vector<Vector3> _nodes;    // the start, then the points
    std::vector<float> _distances;  // along the path to each node
};

extern template class PropertyTween<float>;
extern template class PropertyTween<Vector2>;
extern template class PropertyTween<Vector3>;
extern template class PropertyTween<Color>;
extern template class ValueTween<float>;
extern template class ValueTween<Vector2>;
extern template class ValueTween<Vector3>;
extern template class ValueTween<Color>;
extern template class PunchTween<float>;
extern template class PunchTween<Vector2>;
extern template class PunchTween<Vector3>;

}  // namespace Engine
