#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/commands/command_host.h"
#include "catia/facade/facade_application.h"

#include <optional>

namespace polozkar::catia {

// Which name the active document must have for the command to go on.
enum class DocumentTest {
    None,            // any document
    Product,         // ".CATProduct", letter case ignored
    Drawing,         // ".CATDrawing", letter case ignored
    DrawingStrict,   // ".CATDrawing" ignoring case and also "CATDrawing" exactly as written
    DrawingExactCase // "CATDrawing" exactly as written, nothing else
};

// The steps of the CATIA command prologue that a command runs; each command names its
// variant in one line, usually one of the constants below.
struct PrologueVariant {
    bool sessionTest = true; // end silently when no session is found
    bool waitMessage = true; // status "Cekam na Catii"
    DocumentTest documentTest = DocumentTest::Drawing;
    bool restorePointer = false; // the command shows the hourglass: normal again on a wrong type
};

namespace prologue {
inline constexpr PrologueVariant kProductTree{true, true, DocumentTest::Product, true};
inline constexpr PrologueVariant kDrawing{true, true, DocumentTest::Drawing, false};
inline constexpr PrologueVariant kDrawingBusy{true, true, DocumentTest::Drawing, true};
inline constexpr PrologueVariant kDrawingNoWait{true, false, DocumentTest::Drawing, false};
inline constexpr PrologueVariant kDrawingStrict{true, true, DocumentTest::DrawingStrict, false};
inline constexpr PrologueVariant kDrawingExactCaseNoWait{true, false,
                                                         DocumentTest::DrawingExactCase, false};
inline constexpr PrologueVariant kDrawingStrictNoSession{false, false, DocumentTest::DrawingStrict,
                                                         false};
inline constexpr PrologueVariant kDocumentOnly{false, false, DocumentTest::None, false};
} // namespace prologue

struct ActiveDocument {
    Application application;
    Document document;
    std::string name; // the document's name, read once for the type test
};

// Step 1: true when the variant makes no session test or the host finds a session.
bool passSessionTest(CommandHost& host, const PrologueVariant& variant);

// Steps 2 to 4: wait message, application and active document, type test. A failed type test
// shows "Neni aktivni CATProduct" / "Neni aktivni CATDrawing" and gives none; errors of the
// automation calls are thrown for the command's error exit.
std::optional<ActiveDocument> openActiveDocument(CommandHost& host, AutomationBackend& backend,
                                                 const PrologueVariant& variant);

// All steps, for commands that do nothing between the session test and the wait message.
std::optional<ActiveDocument> runPrologue(CommandHost& host, AutomationBackend& backend,
                                          const PrologueVariant& variant);

// Whether a document name passes a test (exposed for the commands' own checks and tests).
bool documentNamePasses(std::string_view name, DocumentTest test);

} // namespace polozkar::catia
