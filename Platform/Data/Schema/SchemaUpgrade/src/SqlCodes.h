// The server's result codes that steps tell apart.
#pragma once

#include <cstdint>

// The one positive code here: a statement that found no row, not an error.
constexpr std::int32_t kNoRow = 100;
constexpr std::int32_t kAlreadyExists = -110;
constexpr std::int32_t kIndexExists = -111;
constexpr std::int32_t kPrimaryKeyExists = -112;
constexpr std::int32_t kNoPrimaryKey = -118;
constexpr std::int32_t kTableNotFound = -141;
constexpr std::int32_t kColumnNotFound = -143;
constexpr std::int32_t kForeignKeyNotFound = -145;
// StatementFrame.cpp does not skip this code, nor kParentRowMissing or kNullNotAllowed, so an
// incremental step stops on them.
constexpr std::int32_t kIndexNotFound = -183;
constexpr std::int32_t kDuplicateKey = -193;
constexpr std::int32_t kParentRowMissing = -194;
constexpr std::int32_t kNullNotAllowed = -195;
constexpr std::int32_t kProcedureNotFound = -265;
constexpr std::int32_t kAlreadyMember = -312;
constexpr std::int32_t kEventExists = -772;
