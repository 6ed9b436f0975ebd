#include "core/app_identity.h"

namespace polozkar {

namespace {
// Words that only the developers' own folders contain.
constexpr std::string_view kMarkers[] = {"polozkar-dev", "PolozkarVyvoj", "polozkar-build"};
} // namespace

std::string windowTitle(int major, int minor, int revision) {
    return "Polozkar pro Catii " + std::to_string(major) + "." + std::to_string(minor) + "." +
           std::to_string(revision) + " - kusovnik z CATIA V5";
}

long developmentMarkerScore(std::string_view programFolder) {
    long sum = 0;
    for (std::string_view marker : kMarkers) {
        std::size_t at = programFolder.find(marker);
        if (at != std::string_view::npos)
            sum += static_cast<long>(at) + 1;
    }
    return sum;
}

} // namespace polozkar
