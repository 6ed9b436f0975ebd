#include "catia/session_test/window_title_source.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

namespace polozkar::catia {
namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using XcbPtr = std::unique_ptr<T, FreeDeleter>;

// A title is looked at up to 255 characters; 1,024 bytes hold 255 characters of any width, so
// longer properties need not be read whole.
constexpr std::uint32_t titleReadLongs = 256;

std::string latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string_view propertyBytes(xcb_get_property_reply_t* reply) {
    if (reply == nullptr || reply->format != 8)
        return {};
    const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply));
    return {static_cast<const char*>(xcb_get_property_value(reply)), length};
}

// Top-level windows of an X server are the children of the root window: without a window
// manager there is no client list, and unmapped windows (as on Windows hidden ones) count too.
class XcbTitleSource : public WindowTitleSource {
public:
    XcbTitleSource() {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            return;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber && it.rem > 0; ++i)
            xcb_screen_next(&it);
        if (it.rem > 0)
            m_root = it.data->root;

        const xcb_intern_atom_cookie_t netWmName = internAtom("_NET_WM_NAME");
        const xcb_intern_atom_cookie_t utf8String = internAtom("UTF8_STRING");
        const xcb_intern_atom_cookie_t compoundText = internAtom("COMPOUND_TEXT");
        m_netWmName = atomReply(netWmName);
        m_utf8String = atomReply(utf8String);
        m_compoundText = atomReply(compoundText);
    }

    ~XcbTitleSource() override {
        if (m_connection != nullptr)
            xcb_disconnect(m_connection);
    }

    XcbTitleSource(const XcbTitleSource&) = delete;
    XcbTitleSource& operator=(const XcbTitleSource&) = delete;

    std::vector<std::string> topLevelTitles() override {
        if (m_connection == nullptr || m_root == XCB_NONE || xcb_connection_has_error(m_connection))
            return {};
        xcb_generic_error_t* error = nullptr;
        XcbPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), &error));
        std::free(error);
        if (!tree)
            return {};
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const auto count = static_cast<std::size_t>(xcb_query_tree_children_length(tree.get()));

        // Ask for every property first and collect the answers afterwards: one round trip.
        std::vector<xcb_get_property_cookie_t> netCookies;
        std::vector<xcb_get_property_cookie_t> wmCookies;
        netCookies.reserve(count);
        wmCookies.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            netCookies.push_back(getProperty(children[i], m_netWmName));
            wmCookies.push_back(getProperty(children[i], XCB_ATOM_WM_NAME));
        }
        std::vector<std::string> titles;
        titles.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            XcbPtr<xcb_get_property_reply_t> net = propertyReply(netCookies[i]);
            if (net && net->type == m_utf8String && !propertyBytes(net.get()).empty()) {
                xcb_discard_reply(m_connection, wmCookies[i].sequence);
                titles.emplace_back(propertyBytes(net.get()));
                continue;
            }
            titles.push_back(wmNameText(propertyReply(wmCookies[i]).get()));
        }
        return titles;
    }

private:
    xcb_intern_atom_cookie_t internAtom(std::string_view name) {
        return xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(name.size()),
                               name.data());
    }

    xcb_atom_t atomReply(xcb_intern_atom_cookie_t cookie) {
        xcb_generic_error_t* error = nullptr;
        XcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, cookie, &error));
        std::free(error);
        if (!reply)
            return XCB_ATOM_NONE;
        return reply->atom;
    }

    xcb_get_property_cookie_t getProperty(xcb_window_t window, xcb_atom_t property) {
        return xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                titleReadLongs);
    }

    // A window that vanished since the tree was read answers with an error: no reply.
    XcbPtr<xcb_get_property_reply_t> propertyReply(xcb_get_property_cookie_t cookie) {
        xcb_generic_error_t* error = nullptr;
        XcbPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_connection, cookie, &error));
        std::free(error);
        return reply;
    }

    // WM_NAME is Latin-1 (STRING); COMPOUND_TEXT is taken as Latin-1 too, which is right for
    // its plain Latin-1 part; some clients store UTF-8 there and say so.
    std::string wmNameText(xcb_get_property_reply_t* reply) const {
        if (reply == nullptr)
            return {};
        if (reply->type == XCB_ATOM_STRING ||
            (m_compoundText != XCB_ATOM_NONE && reply->type == m_compoundText))
            return latin1ToUtf8(propertyBytes(reply));
        if (m_utf8String != XCB_ATOM_NONE && reply->type == m_utf8String)
            return std::string(propertyBytes(reply));
        return {};
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_netWmName = XCB_ATOM_NONE;
    xcb_atom_t m_utf8String = XCB_ATOM_NONE;
    xcb_atom_t m_compoundText = XCB_ATOM_NONE;
};

} // namespace

std::unique_ptr<WindowTitleSource> createDesktopTitleSource() {
    return std::make_unique<XcbTitleSource>();
}

} // namespace polozkar::catia
