#include "catia/session_test/session_detection.h"
#include "catia/session_test/window_title_source.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace polozkar::catia {
namespace {

using ::testing::ElementsAre;

// Sets or removes an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// An X server of the test's own; Xvfb picks a free display number itself, so tests running
// at the same time do not collide.
class XvfbServer {
public:
    XvfbServer() {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const std::string fdText = std::to_string(fds[1]);
        std::vector<const char*> argv = {"Xvfb",      "-displayfd", fdText.c_str(),
                                         "-nolisten", "tcp",        "-screen",
                                         "0",         "640x480x24", nullptr};
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const int devNull = open("/dev/null", O_RDWR);
            dup2(devNull, 0);
            dup2(devNull, 1);
            dup2(devNull, 2);
            execvp(argv[0], const_cast<char* const*>(argv.data()));
            _exit(127);
        }
        close(fds[1]);
        if (m_pid > 0)
            m_display = readDisplayNumber(fds[0]);
        close(fds[0]);
    }

    ~XvfbServer() {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }

    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", or empty when the server is not installed or did not start.
    const std::string& display() const { return m_display; }

private:
    // Xvfb writes the number and a line feed once it accepts clients; end of file means it
    // failed (or could not be run at all).
    static std::string readDisplayNumber(int fd) {
        std::string digits;
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 20000) <= 0)
                return {};
            char c = 0;
            if (read(fd, &c, 1) != 1)
                return {};
            if (c == '\n')
                break;
            digits += c;
        }
        return digits.empty() ? std::string() : ":" + digits;
    }

    pid_t m_pid = -1;
    std::string m_display;
};

// A client that makes windows with given titles on a display.
class TestClient {
public:
    explicit TestClient(const std::string& display)
        : m_connection(xcb_connect(display.c_str(), nullptr)) {}
    ~TestClient() { xcb_disconnect(m_connection); }
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    bool ok() const { return xcb_connection_has_error(m_connection) == 0; }

    xcb_window_t createWindow(bool mapped) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 100, 50,
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        if (mapped)
            xcb_map_window(m_connection, window);
        return window;
    }

    void setText(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                 const std::string& bytes) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                            static_cast<std::uint32_t>(bytes.size()), bytes.data());
    }

    xcb_atom_t atom(const char* name) {
        const auto length = static_cast<std::uint16_t>(std::string(name).size());
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, length, name), nullptr);
        xcb_atom_t result = XCB_ATOM_NONE;
        if (reply)
            result = reply->atom;
        std::free(reply);
        return result;
    }

    // A round trip: the server has carried out everything sent before it returns.
    void sync() {
        xcb_flush(m_connection);
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

private:
    xcb_connection_t* m_connection;
};

TEST(DesktopTitlesXcb, ListsTheRootChildrenOfARealServer) {
    XvfbServer server;
    if (server.display().empty())
        GTEST_SKIP() << "Xvfb is not installed or did not start";
    TestClient client(server.display());
    ASSERT_TRUE(client.ok());
    const xcb_atom_t netWmName = client.atom("_NET_WM_NAME");
    const xcb_atom_t utf8String = client.atom("UTF8_STRING");
    const xcb_atom_t compoundText = client.atom("COMPOUND_TEXT");

    // Both names: the UTF-8 one wins.
    const xcb_window_t catia = client.createWindow(true);
    client.setText(catia, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, "CATIA V5 - [Sestava?]");
    client.setText(catia, netWmName, utf8String, "CATIA V5 - [Sestava ř]");
    // Only the Latin-1 name.
    const xcb_window_t drawing = client.createWindow(true);
    client.setText(drawing, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, "V\xFDkres");
    // Hidden windows are top-level windows too.
    const xcb_window_t hidden = client.createWindow(false);
    client.setText(hidden, netWmName, utf8String, "CATIASessionWnd");
    client.createWindow(true);
    const xcb_window_t compound = client.createWindow(true);
    client.setText(compound, XCB_ATOM_WM_NAME, compoundText, "Sm\xECr");
    const xcb_window_t longTitle = client.createWindow(true);
    client.setText(longTitle, netWmName, utf8String, std::string(300, 'x'));
    client.sync();

    ScopedEnv display("DISPLAY", server.display());
    const std::unique_ptr<WindowTitleSource> source = createDesktopTitleSource();
    // Xvfb alone has no windows of its own; new windows stack on top in the order made.
    EXPECT_THAT(source->topLevelTitles(),
                ElementsAre("CATIA V5 - [Sestava ř]", "Výkres", "CATIASessionWnd", "", "Smìr",
                            std::string(300, 'x')));

    const WindowSearchResult result = windowSearch(*source);
    EXPECT_TRUE(result.found);
    EXPECT_EQ(result.listed.size(), 5u);
    EXPECT_EQ(result.listed.back(), std::string(255, 'x'));
}

// A display number nobody serves: neither its socket nor its lock file exists.
std::string unusedDisplay() {
    for (int n = 97; n < 1000; ++n) {
        struct stat st {};
        const std::string num = std::to_string(n);
        if (stat(("/tmp/.X11-unix/X" + num).c_str(), &st) != 0 &&
            stat(("/tmp/.X" + num + "-lock").c_str(), &st) != 0)
            return ":" + num;
    }
    return ":999";
}

TEST(DesktopTitlesXcb, NoDesktopGivesNoTitles) {
    const std::optional<std::string> displays[] = {std::nullopt, "", unusedDisplay(), "::garbage"};
    for (const std::optional<std::string>& value : displays) {
        SCOPED_TRACE(value ? "DISPLAY=" + *value : "DISPLAY unset");
        ScopedEnv display("DISPLAY", value);
        const std::unique_ptr<WindowTitleSource> source = createDesktopTitleSource();
        EXPECT_TRUE(source->topLevelTitles().empty());
        EXPECT_FALSE(windowSearch(*source).found);
    }
}

} // namespace
} // namespace polozkar::catia
