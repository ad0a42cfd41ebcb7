// old_key_block.cpp - section blocks in the desktop's key files (contract
// in old_key_block.h).
#include "beton/bemessung/old_key_block.h"

#include <climits>

#include "frame/output_list_header.h"
#include "platform/desktop/key_file.h"

namespace {

const char *const BACKUP_NAME = "\n\r\t";

// Writes the block into a new key; a failed write removes the new key.
bool Write_New_Key(int key_1, int key_2, const char *name, const std::vector<char> &bytes)
{
    if (bytes.size() > static_cast<size_t>(INT_MAX) || ORVKeyFileNew(key_1, key_2, name) != 0)
        return false;
    if (ORVKeyFileWrite(key_1, key_2, name, bytes.data(), static_cast<int>(bytes.size())) == 0)
        return true;
    ORVKeyFileDelete(key_1, key_2, name);
    return false;
}

} // namespace

bool Old_Key_Read(int key_1, int key_2, const char *name, std::vector<char> *bytes)
{
    bytes->clear();
    if (!name || ORVKeyFileSearch(key_1, key_2, name) != 1)
        return false;
    // The service reads at most the buffer's size: a buffer that came back
    // full is read again twice as large.
    for (size_t size = 4096; size <= static_cast<size_t>(INT_MAX) / 2; size *= 2) {
        bytes->resize(size);
        const int got = ORVKeyFileRead(key_1, key_2, name, bytes->data(), static_cast<int>(size));
        if (got < 0)
            break;
        if (static_cast<size_t>(got) < size) {
            bytes->resize(static_cast<size_t>(got));
            return true;
        }
    }
    bytes->clear();
    return false;
}

int Old_Key_Write(int key_1, int key_2, const char *name, const std::vector<char> &bytes)
{
    if (!name)
        return -1;
    const int found = ORVKeyFileSearch(key_1, key_2, name);
    if (found < 0) {
        Show_Write_Error();
        return -1;
    }
    if (found == 0) {
        if (Write_New_Key(key_1, key_2, name, bytes))
            return 0;
        Show_Write_Error();
        return -1;
    }
    if (ORVKeyFileRename(key_1, key_2, name, BACKUP_NAME) != 0)
        return -1;
    if (Write_New_Key(key_1, key_2, name, bytes)) {
        ORVKeyFileDelete(key_1, key_2, BACKUP_NAME);
        return 0;
    }
    ORVKeyFileRename(key_1, key_2, BACKUP_NAME, name);
    Show_Write_Error();
    return -1;
}
