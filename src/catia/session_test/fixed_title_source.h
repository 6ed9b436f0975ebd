#pragma once

#include "catia/session_test/window_title_source.h"

#include <string>
#include <vector>

namespace polozkar::catia {

// A desktop with a given list of window titles: the simulated session's windows, and tests.
class FixedTitleSource : public WindowTitleSource {
public:
    explicit FixedTitleSource(std::vector<std::string> titles);

    std::vector<std::string> topLevelTitles() override;

private:
    std::vector<std::string> m_titles;
};

} // namespace polozkar::catia
