#pragma once

// How a long `simulate` run shows that it is getting on. On a terminal: one bar that is redrawn
// in place, a few times a second at most (simulated time, factories open, speed). Elsewhere (a
// pipe, a log file, CI): nothing until the summary, or with --verbose one line per simulated
// hour. Kept apart from the command so that tests drive it with their own clock.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace Tools::Simulate {

class SimulationProgress {
public:
    enum class Mode { Bar, Lines, Quiet };

    // The bar for a terminal whatever else is asked; lines only when asked for.
    static Mode Choose(bool terminal, bool verbose) { return terminal ? Mode::Bar : verbose ? Mode::Lines : Mode::Quiet; }

    // `wallSeconds` reads a steady clock in seconds.
    SimulationProgress(std::ostream& out, Mode mode, double totalSeconds, std::function<double()> wallSeconds)
        : _out(out), _mode(mode), _total(totalSeconds), _wall(std::move(wallSeconds)), _start(_wall()) {}

    // Where the run is: simulated seconds played so far and the factories open.
    void Update(double simulated, int openFactories) {
        _simulated = simulated;
        _open = openFactories;
        if (_mode == Mode::Bar) {
            const double now = _wall();
            if (_drawn && now - _lastDraw < RedrawSeconds) return;
            _lastDraw = now;
            _drawn = true;
            DrawBar();
        } else if (_mode == Mode::Lines) {
            const auto hour = static_cast<long>(std::floor(simulated / 3600.0 + 1e-9));
            if (hour > _linesWritten) {
                _linesWritten = hour;
                _out << Line() << '\n' << std::flush;
            }
        }
    }

    // The bar's last state and the end of its line; the last line unless it was just written.
    void Finish() {
        if (_mode == Mode::Bar) {
            DrawBar();
            _out << '\n' << std::flush;
        } else if (_mode == Mode::Lines && _simulated > 3600.0 * static_cast<double>(_linesWritten) + 1e-6) {
            _out << Line() << '\n' << std::flush;
        }
    }

    static constexpr double RedrawSeconds = 0.1;

private:
    static std::string Hours(double seconds) { return fmt::format("{:.2f}h", seconds / 3600.0); }

    std::string Line() const {
        const double wall = _wall() - _start;
        const std::string speed = wall > 0.0 ? fmt::format("{:.0f} simulated s per s", _simulated / wall) : "-";
        return fmt::format("{} of {}, {} factor{} open, {}", Hours(_simulated), Hours(_total), _open,
                           _open == 1 ? "y" : "ies", speed);
    }

    void DrawBar() {
        constexpr int width = 30;
        const double fraction = _total > 0.0 ? std::clamp(_simulated / _total, 0.0, 1.0) : 1.0;
        const int filled = static_cast<int>(fraction * width);
        // Back to the line's start, clear it, draw: the bar stays on one line.
        _out << "\r\x1b[K[" << std::string(filled, '#') << std::string(width - filled, '.') << "] "
             << fmt::format("{:3.0f}% ", fraction * 100.0) << Line() << std::flush;
    }

    std::ostream& _out;
    Mode _mode;
    double _total;
    std::function<double()> _wall;
    double _start;
    double _simulated = 0.0;
    int _open = 0;
    bool _drawn = false;
    double _lastDraw = 0.0;
    long _linesWritten = 0;
};

}  // namespace Tools::Simulate
