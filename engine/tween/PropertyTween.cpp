/*
 * Works out the punch and path offsets and instantiates the tween templates. The base class reads
 * the start value, calls Prepare, then adds Offset to the start on each render, so Offset may rely
 * on what Prepare stored.
 */
#include "engine/tween/PropertyTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

template <class T>
PunchTween<T>::PunchTween(TweenManager* manager, typename Base::Getter getter, typename Base::Setter setter, T punch, double duration,
                          int vibrato, float elasticity)
    : Base(manager, std::move(getter), std::move(setter), duration),
      _punch(punch),
      _vibrato(std::max(vibrato, 1)),
      _elasticity(std::isfinite(elasticity) ? std::clamp(elasticity, 0.0F, 1.0F) : 1.0F) {}

// With vibrato 2 and elasticity 0.5, t = 0.25 gives 1. At t = 0.75 the wave is -0.5 and the
// envelope 0.25 / 0.75, giving about -0.167.
template <class T>
float PunchTween<T>::Shake(float t, int vibrato, float elasticity) {
    if (!(t > 0.0F) || t >= 1.0F) {
        return 0.0F;
    }
    const auto swings = static_cast<float>(std::max(vibrato, 1));
    float wave = std::sin(std::numbers::pi_v<float> * swings * t);
    if (wave < 0.0F) {
        wave *= elasticity;
    }
    // Full strength up to the first swing's peak, then fading to nothing at the end.
    const float firstPeak = 1.0F / (2.0F * swings);
    const float envelope = std::min(1.0F, (1.0F - t) / (1.0F - firstPeak));
    return wave * envelope;
}

// Rebuilds both lists from empty, so a repeated call does not append to an old path. They stay
// parallel: _distances[i] belongs to _nodes[i]. _change moves later cycles on from the path's end.
void PathTween::Prepare() {
    _nodes.clear();
    _distances.clear();
    _nodes.push_back(_start);
    _distances.push_back(0.0F);
    for (const Vector3& point : _points) {
        const Vector3 node = IsRelative() ? _start + point : point;
        _distances.push_back(_distances.back() + (node - _nodes.back()).Length());
        _nodes.push_back(node);
    }
    _change = _nodes.back() - _start;
}

Vector3 PathTween::Offset(float eased) const {
    const float total = _distances.empty() ? 0.0F : _distances.back();
    if (!(total > 0.0F)) {
        return _nodes.empty() ? Vector3{} : _nodes.back() - _start;
    }
    // Back and elastic curves overshoot 0..1; the clamp holds them at the path's ends.
    const float along = std::clamp(eased, 0.0F, 1.0F) * total;
    // Starting at the second entry keeps index - 1 valid. With distances 0, 3, 7 and eased 0.5,
    // along is 3.5, index 2 and share 0.5 / 4 = 0.125.
    const auto next = std::lower_bound(_distances.begin() + 1, _distances.end(), along);
    const auto index = static_cast<std::size_t>(std::min(next, _distances.end() - 1) - _distances.begin());
    const float segment = _distances[index] - _distances[index - 1];
    const float share = segment > 0.0F ? (along - _distances[index - 1]) / segment : 1.0F;
    const Vector3 point = _nodes[index - 1] + (_nodes[index] - _nodes[index - 1]) * share;
    return point - _start;
}

// These match the header's extern declarations; a new value type needs a line in both places and a
// TweenMath.
template class PropertyTween<float>;
template class PropertyTween<Vector2>;
template class PropertyTween<Vector3>;
template class PropertyTween<Color>;
template class ValueTween<float>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Color>;
template class PunchTween<float>;
template class PunchTween<Vector2>;
template class PunchTween<Vector3>;

}  // namespace Engine
