#include "storage/pick_list_store.h"

#include "core/grid_ops.h"
#include "storage/atomic_file.h"
#include "storage/changed_pick_list.h"
#include "storage/file_bytes.h"
#include "storage/full_text_copy.h"
#include "storage/kept_copy_name.h"
#include "storage/pick_list_file.h"
#include "storage/program_files.h"

namespace polozkar {

PickListStore::Loaded PickListStore::load(const std::filesystem::path& file) {
    Loaded loaded;
    std::string bytes;
    try {
        bytes = readFileBytes(file);
    } catch (const Error& e) {
        // A missing file has nothing to keep; one that cannot be read may.
        m_notReadWhole = e.number() != errc::FileNotFound;
        if (e.number() == errc::FileNotFound)
            m_stamp = FileStamp{};
        loaded.failure = FileFailure{e};
        return loaded;
    } catch (const std::exception& e) {
        loaded.failure = FileFailure{Error(errc::PathFileAccess, e.what()), true};
        return loaded;
    }
    m_stamp = stampOfBytes(bytes);
    const ForeignText foreign = foreignTextKind(bytes);
    std::vector<std::string> lines;
    FullTextFound found;
    if (std::optional<FileFailure> failure = failureOf([&] {
            if (foreign != ForeignText::None)
                lines = pickListFromForeignBytes(bytes, foreign);
            else if ((found = contentFromFullText<FullTextItems>(file, bytes, lines)).copy !=
                     FullTextCopy::Used) {
                lines = pickListFromBytes(bytes);
                m_inOwnForm = hasLoneLineFeed(bytes);
            }
        })) {
        loaded.failure = std::move(failure);
        return loaded;
    }
    const std::string keptText =
        found.copy == FullTextCopy::Used ? FullTextItems::copyText(lines) : std::string();
    loaded.added = lines;
    for (std::string& line : lines)
        m_items.push_back(std::move(line));
    if (foreign != ForeignText::None) {
        m_notReadWhole = true;
        const Error error = foreignPickListError(file, foreign);
        loaded.notices.push_back({FileNotice::Kind::LoadFailed, file, {}, {}, {}, error});
        loaded.failure = FileFailure{error};
    } else if (found.copy == FullTextCopy::Used) {
        loaded.notices.push_back({FileNotice::Kind::FullTextUsed, file, fullTextCopyPath(file),
                                  FullTextItems::losses(m_items), keptText, std::nullopt});
    } else if (found.copy == FullTextCopy::Stale) {
        loaded.notices.push_back(
            {FileNotice::Kind::StaleCopy, file, found.keptAt, {}, {}, std::nullopt});
    }
    return loaded;
}

FileResult<PickListStore::Saved> PickListStore::save(const std::filesystem::path& file) {
    if (m_items.empty() || ((m_notReadWhole || m_inOwnForm) && !m_changed))
        return Saved{};
    return resultOf([&] {
        // What another writer added since the load joins the list.
        const PickListToSave save = pickListToSave(file, m_stamp, m_items);
        std::error_code ec;
        if ((m_notReadWhole || save.foreignOnDisk) && std::filesystem::exists(file, ec))
            writeFileAtomically(freeKeptCopyName(backupPath(file)), readFileBytes(file));
        saveKeepingFullText<FullTextItems>(file, save.items);
        m_notReadWhole = false;
        m_inOwnForm = false;
        m_stamp = readDiskVersion(file).stamp;
        Saved saved{true, {}};
        saved.added.assign(save.items.begin() + static_cast<std::ptrdiff_t>(m_items.size()),
                           save.items.end());
        m_items = save.items;
        return saved;
    });
}

bool PickListStore::grow(const std::string& text) {
    if (!growPickList(m_items, text))
        return false;
    m_changed = true;
    return true;
}

} // namespace polozkar
