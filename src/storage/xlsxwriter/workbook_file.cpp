#include "storage/workbook_file.h"

#include "core/error.h"
#include "storage/file_bytes.h"
#include "storage/file_error.h"
#include "storage/native_file.h"
#include "storage/path_text.h"

#include <cerrno>
#include <clocale>
#include <filesystem>
#include <random>
#include <xlsxwriter.h>

namespace polozkar {

namespace fs = std::filesystem;

namespace {

// The writer only writes to a named file: a fresh one in the temporary folder, removed
// again whatever happens. The caller writes the bytes to their target atomically.
class ScratchFile {
public:
    ScratchFile() {
        std::random_device random;
        const fs::path folder = fs::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_path = folder / ("polozkar-" + std::to_string(random()) + ".xlsx");
            errno = 0;
            if (std::FILE* file = createNewFile(m_path)) {
                std::fclose(file);
                return;
            }
            if (errno != EEXIST)
                break;
        }
        throw fileWriteError(m_path, lastSystemError());
    }
    ~ScratchFile() {
        std::error_code ec;
        fs::remove(m_path, ec);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// The writer formats the numbers of its XML (cells, page margins) with the C runtime, which
// follows the regional settings the program runs with: a decimal comma there spoils the file.
class ClassicNumbers {
public:
    ClassicNumbers() {
        if (const char* current = std::setlocale(LC_NUMERIC, nullptr))
            m_saved = current;
        std::setlocale(LC_NUMERIC, "C");
    }
    ~ClassicNumbers() {
        if (!m_saved.empty())
            std::setlocale(LC_NUMERIC, m_saved.c_str());
    }
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    std::string m_saved;
};

std::string cellName(lxw_row_t row, lxw_col_t column) {
    char name[LXW_MAX_CELL_NAME_LENGTH];
    lxw_rowcol_to_cell(name, row, column);
    return name;
}

Error cellError(lxw_error error, lxw_row_t row, lxw_col_t column) {
    if (error == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
        return Error(errc::Overflow, "Text bunky " + cellName(row, column) +
                                         " je pro sesit prilis dlouhy (nejvyse 32767 znaku)");
    if (error == LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
        return Error(errc::Overflow, "Sesit pojme nejvyse " + std::to_string(LXW_ROW_MAX) +
                                         " radku a " + std::to_string(LXW_COL_MAX) + " sloupcu");
    return Error(errc::PathFileAccess, "Bunku " + cellName(row, column) +
                                           " nelze zapsat do sesitu (" + lxw_strerror(error) + ")");
}

void writeCells(lxw_worksheet* worksheet, const SheetRows& sheet) {
    if (sheet.size() > LXW_ROW_MAX)
        throw cellError(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, 0, 0);
    for (std::size_t r = 0; r < sheet.size(); ++r) {
        const SheetRow& cells = sheet[r];
        if (cells.size() > LXW_COL_MAX)
            throw cellError(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, 0, 0);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const auto row = static_cast<lxw_row_t>(r);
            const auto column = static_cast<lxw_col_t>(c);
            const SheetCell& cell = cells[c];
            lxw_error error = LXW_NO_ERROR;
            if (cell.number)
                error = worksheet_write_number(worksheet, row, column, *cell.number, nullptr);
            else if (!cell.text.empty())
                error = worksheet_write_string(worksheet, row, column, cell.text.c_str(), nullptr);
            if (error != LXW_NO_ERROR)
                throw cellError(error, row, column);
        }
    }
}

} // namespace

bool workbooksSupported() {
    return true;
}

std::string workbookBytes(const SheetRows& sheet) {
    ScratchFile scratch;
    ClassicNumbers numbers;
    // The writer opens its files by narrow names (on Windows in the ANSI code page), the
    // scratch file and its temporaries in the temporary folder.
    const std::string name = narrowPathName(scratch.path());
    std::string folder = narrowPathName(scratch.path().parent_path());
    if (name.empty() || folder.empty())
        throw Error(errc::PathFileAccess, "Sesit nelze vytvorit: docasnou slozku " +
                                              pathToUtf8(scratch.path().parent_path()) +
                                              " zapis sesitu pod jejim jmenem neotevre");
    lxw_workbook_options options{};
    options.tmpdir = folder.data();
    lxw_workbook* workbook = workbook_new_opt(name.c_str(), &options);
    lxw_worksheet* worksheet = workbook ? workbook_add_worksheet(workbook, "List1") : nullptr;
    if (worksheet == nullptr) {
        lxw_workbook_free(workbook);
        throw Error(errc::OutOfMemory, "Sesit nelze vytvorit: nedostatek pameti");
    }
    try {
        writeCells(worksheet, sheet);
    } catch (...) {
        lxw_workbook_free(workbook);
        throw;
    }
    // Closing writes the file and frees the workbook, also when it fails.
    if (lxw_error error = workbook_close(workbook); error != LXW_NO_ERROR)
        throw Error(errc::PathFileAccess,
                    std::string("Sesit nelze vytvorit (") + lxw_strerror(error) + ")");
    return readFileBytes(scratch.path());
}

} // namespace polozkar
