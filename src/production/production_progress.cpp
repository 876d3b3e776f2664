#include "production/production_progress.h"

namespace Game {

void ProductionProgress::Start() {
    _timeProduction = _random->Range(MinTimeProduction, MaxTimeProduction);
    _isProduces = true;
}

void ProductionProgress::AddTime(float value) {
    if (!_isProduces || !(value >= 0.0f)) return;
    _currentTimeProduction += value;
    if (_currentTimeProduction >= _timeProduction) {
        _currentTimeProduction = 0.0f;
        _isProduces = false;
        ProgressEnded.Invoke();
    }
    ProgressChanged.Invoke(_currentTimeProduction / _timeProduction);
}

}  // namespace Game
