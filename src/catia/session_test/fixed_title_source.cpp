#include "catia/session_test/fixed_title_source.h"

#include <utility>

namespace polozkar::catia {

FixedTitleSource::FixedTitleSource(std::vector<std::string> titles) : m_titles(std::move(titles)) {}

std::vector<std::string> FixedTitleSource::topLevelTitles() {
    return m_titles;
}

} // namespace polozkar::catia
