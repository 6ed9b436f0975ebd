#include "storage/changed_pick_list.h"

#include "core/pick_list_union.h"
#include "storage/foreign_text.h"
#include "storage/full_text_copy.h"
#include "storage/pick_list_file.h"

namespace polozkar {

PickListToSave pickListToSave(const std::filesystem::path& file,
                              const std::optional<FileStamp>& known,
                              const std::vector<std::string>& ours) {
    PickListToSave save{ours};
    const DiskVersion disk = readDiskVersion(file);
    if (!changedByOtherWriter(known, disk.stamp, stampOfBytes(FullTextItems::fileBytes(ours))))
        return save;
    std::vector<std::string> theirs;
    const ForeignText foreign = foreignTextKind(disk.bytes);
    if (foreign != ForeignText::None) {
        theirs = pickListFromForeignBytes(disk.bytes, foreign);
        save.foreignOnDisk = true;
    } else if (contentFromFullText<FullTextItems>(file, disk.bytes, theirs).copy !=
               FullTextCopy::Used) {
        theirs = pickListFromBytes(disk.bytes);
    }
    save.items = unionOfPickLists(ours, theirs);
    save.merged = save.items.size() != ours.size();
    return save;
}

} // namespace polozkar
