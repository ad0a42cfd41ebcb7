// old_key_block.h - the section blocks of the family's older records in the
// desktop's key files (platform/desktop/key_file.h): reading a key's whole
// block, and replacing a key so that a failed write keeps the old one.
#pragma once

#include <cstring>
#include <vector>

// A section block stored field by field, never as a record's memory image
// (which holds pointers): each(record, visit) calls visit on every field in
// the stored order; ints go as 4 bytes and doubles as 8 bytes in the
// machine's order.

// The stored bytes of the record's fields.
template <typename Record, typename Each> std::vector<char> Old_Block_Bytes(const Record &record, Each each)
{
    std::vector<char> bytes;
    each(record, [&](const auto &field) {
        const char *p = reinterpret_cast<const char *>(&field);
        bytes.insert(bytes.end(), p, p + sizeof field);
    });
    return bytes;
}

// Fills the record's fields from stored bytes (at least as many as
// Old_Block_Bytes gives).
template <typename Record, typename Each> void Old_Block_Fields(Record &record, Each each, const char *bytes)
{
    size_t at = 0;
    each(record, [&](auto &field) {
        std::memcpy(&field, bytes + at, sizeof field);
        at += sizeof field;
    });
}

// The whole block of the key (key_1, key_2, name) into bytes. False when
// the key is missing or cannot be read (bytes then empty).
bool Old_Key_Read(int key_1, int key_2, const char *name, std::vector<char> *bytes);

// Stores bytes as the key's block. A new key is made and written; an
// existing key is first moved to the backup name "\n\r\t" and deleted only
// after the new one was written. After a failed write the new key is
// removed, the backup moved back and "Schreibfehler !!!" shown, so the old
// key stays. 0 done; -1 failed (a failed move to the backup without a
// message).
int Old_Key_Write(int key_1, int key_2, const char *name, const std::vector<char> &bytes);
