#include "catia/session_test/window_title_source.h"

namespace polozkar::catia {
namespace {

// A system without a desktop we can read: no windows, so never a CATIA session.
class NoTitleSource : public WindowTitleSource {
public:
    std::vector<std::string> topLevelTitles() override { return {}; }
};

} // namespace

std::unique_ptr<WindowTitleSource> createDesktopTitleSource() {
    return std::make_unique<NoTitleSource>();
}

} // namespace polozkar::catia
