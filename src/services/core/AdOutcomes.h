#pragma once
#include <string>

namespace services {

// How a simulated ad request ends. The default fills.
struct AdLoad {
    bool fill = true;
    std::string networkName = "SimNetwork";
    double revenue = 0.01;  // US dollars per impression
    std::string error = "no fill";
    int frames = 1;  // latency
};

enum class AdWatch { ToEnd, CloseEarly, DisplayFails };

// How a simulated full-screen show ends. The default is watched to the end.
struct AdShow {
    AdWatch watch = AdWatch::ToEnd;
    double seconds = 3;  // time on screen, unscaled
    std::string error = "display failed";
};

}  // namespace services
