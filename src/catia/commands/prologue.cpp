#include "catia/commands/prologue.h"

#include "core/text_util.h"

namespace polozkar::catia {

bool passSessionTest(CommandHost& host, const PrologueVariant& variant) {
    return !variant.sessionTest || host.Spusteni_Catie();
}

bool documentNamePasses(std::string_view name, DocumentTest test) {
    switch (test) {
    case DocumentTest::None:
        return true;
    case DocumentTest::Product:
        return containsNoCase(name, ".CATProduct");
    case DocumentTest::Drawing:
        return containsNoCase(name, ".CATDrawing");
    case DocumentTest::DrawingStrict:
        return containsNoCase(name, ".CATDrawing") &&
               name.find("CATDrawing") != std::string_view::npos;
    case DocumentTest::DrawingExactCase:
        return name.find("CATDrawing") != std::string_view::npos;
    }
    return false;
}

std::optional<ActiveDocument> openActiveDocument(CommandHost& host, AutomationBackend& backend,
                                                 const PrologueVariant& variant) {
    if (variant.waitMessage)
        host.stat("Cekam na Catii");
    ActiveDocument active;
    active.application = Application(backend.createObject("Catia.application"));
    active.document = active.application.ActiveDocument();
    if (variant.documentTest == DocumentTest::None)
        return active;
    active.name = active.document.Name();
    if (documentNamePasses(active.name, variant.documentTest))
        return active;
    if (variant.restorePointer)
        host.setBusyPointer(false);
    host.stat(variant.documentTest == DocumentTest::Product ? "Neni aktivni CATProduct"
                                                            : "Neni aktivni CATDrawing");
    return std::nullopt;
}

std::optional<ActiveDocument> runPrologue(CommandHost& host, AutomationBackend& backend,
                                          const PrologueVariant& variant) {
    if (!passSessionTest(host, variant))
        return std::nullopt;
    return openActiveDocument(host, backend, variant);
}

} // namespace polozkar::catia
