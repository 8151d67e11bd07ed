// The server's result codes and the exception that carries one.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace StandIn::Sql {

// A result code (SQLCODE) with its state (SQLSTATE). Negative codes are errors, positive ones warnings.
struct Code {
    int number;
    std::string_view state;
};

inline constexpr Code kSuccess{0, "00000"};
inline constexpr Code kNoRow{100, "02000"};
inline constexpr Code kNullSkipped{109, "01003"};

inline constexpr Code kInvalidDatabase{-84, "08W11"};
inline constexpr Code kNotConnected{-101, "08003"};
inline constexpr Code kInvalidLogin{-103, "28000"};
inline constexpr Code kAlreadyExists{-110, "52010"};
inline constexpr Code kIndexNameTaken{-111, "52W04"};
inline constexpr Code kSecondPrimaryKey{-112, "55013"};
inline constexpr Code kForeignKeyTypeDiffers{-113, "53030"};
inline constexpr Code kColumnCountDiffers{-114, "53011"};
inline constexpr Code kTableNotEmpty{-116, "55W02"};
inline constexpr Code kNoPrimaryKey{-118, "55008"};
inline constexpr Code kPermissionDenied{-121, "42501"};
inline constexpr Code kColumnInIndex{-127, "53W05"};
inline constexpr Code kSyntaxError{-131, "42W04"};
inline constexpr Code kNotImplemented{-134, "0A000"};
inline constexpr Code kUnknownUser{-140, "08004"};
inline constexpr Code kUnknownTable{-141, "42W33"};
inline constexpr Code kUnknownCorrelation{-142, "52W02"};
inline constexpr Code kUnknownColumn{-143, "52003"};
inline constexpr Code kAmbiguousColumn{-144, "52002"};
inline constexpr Code kUnknownForeignKey{-145, "52W07"};
inline constexpr Code kNoWayToJoin{-146, "53W04"};
inline constexpr Code kSeveralWaysToJoin{-147, "52W08"};
inline constexpr Code kNotGrouped{-149, "53003"};
inline constexpr Code kMisplacedAggregate{-150, "42W06"};
inline constexpr Code kSubqueryWidth{-151, "53023"};
inline constexpr Code kInvalidOrderBy{-152, "53005"};
inline constexpr Code kUnionWidthsDiffer{-153, "53026"};
inline constexpr Code kWrongArgumentCount{-154, "37505"};
inline constexpr Code kInvalidExpression{-156, "42W08"};
inline constexpr Code kConversionFailed{-157, "53018"};
inline constexpr Code kOutOfRange{-158, "22003"};
inline constexpr Code kUnnamedColumn{-163, "52004"};
inline constexpr Code kUnknownCursor{-170, "24W01"};
inline constexpr Code kCursorAlreadyOpen{-172, "24502"};
inline constexpr Code kCursorNotOpen{-180, "24501"};
inline constexpr Code kUnknownIndex{-183, "52W03"};
inline constexpr Code kSeveralRows{-185, "21000"};
inline constexpr Code kSubquerySeveralRows{-186, "21W01"};
inline constexpr Code kNotEnoughHostValues{-188, "07002"};
inline constexpr Code kNotUpdatable{-192, "42W31"};
inline constexpr Code kDuplicatePrimaryKey{-193, "23W01"};
inline constexpr Code kParentRowMissing{-194, "23503"};
inline constexpr Code kNullForbidden{-195, "23502"};
inline constexpr Code kUniqueViolated{-196, "23505"};
inline constexpr Code kNoCurrentRow{-197, "24503"};
inline constexpr Code kRowStillReferenced{-198, "23W05"};
inline constexpr Code kUnknownOption{-200, "42W16"};
inline constexpr Code kWrongValueCount{-207, "53002"};
inline constexpr Code kCheckViolated{-209, "23513"};
inline constexpr Code kUnknownSavepoint{-220, "3B001"};
inline constexpr Code kUnknownVariable{-260, "42W14"};
inline constexpr Code kVariableExists{-261, "42W15"};
inline constexpr Code kUnknownLabel{-262, "42W24"};
inline constexpr Code kWrongFetchCount{-264, "42W26"};
inline constexpr Code kUnknownProcedure{-265, "52W09"};
inline constexpr Code kCommitInAtomic{-267, "42W28"};
inline constexpr Code kNestedTooDeeply{-274, "42W29"};
inline constexpr Code kInvalidErrorNumber{-296, "53W07"};
inline constexpr Code kUserException{-297, "99999"};
inline constexpr Code kInternalError{-301, "40W01"};
inline constexpr Code kAlreadyMember{-312, "42W34"};
inline constexpr Code kUnknownParameter{-615, "42W47"};
inline constexpr Code kDivisionByZero{-628, "22012"};
inline constexpr Code kRaised{-631, "WW012"};
inline constexpr Code kTruncated{-638, "22001"};
inline constexpr Code kTemporaryTableInView{-766, "42W88"};
inline constexpr Code kUnknownEvent{-771, "WE001"};
inline constexpr Code kEventExists{-772, "WE002"};
inline constexpr Code kIllegalCorrelation{-824, "52W61"};
inline constexpr Code kAliasNotYetDefined{-831, "42WA1"};
inline constexpr Code kAmbiguousName{-852, "52W42"};
inline constexpr Code kOrderNotSelected{-854, "42WC0"};
inline constexpr Code kTooComplex{-890, "54W07"};
inline constexpr Code kOrderingsDiffer{-904, "42W94"};
inline constexpr Code kInvalidRecursion{-921, "42W98"};
inline constexpr Code kRecursionNeedsColumns{-922, "42W99"};
inline constexpr Code kTooManyIterations{-923, "42WA0"};
inline constexpr Code kNotRecursive{-938, "42W9A"};
inline constexpr Code kRecursiveTypeDiffers{-945, "42WA2"};
inline constexpr Code kResultSetNotAllowed{-946, "09W03"};
inline constexpr Code kUnknownMaterializedView{-1041, "42WB5"};
inline constexpr Code kViewNotInitialized{-1077, "42WCA"};
inline constexpr Code kMergedTwice{-1211, "21000"};
inline constexpr Code kMergeRaised{-1254, "23510"};

// Thrown by every layer; Connection::Execute turns it into a result.
class Error : public std::runtime_error {
public:
    static constexpr std::size_t kNoPosition = static_cast<std::size_t>(-1);

    // `position` is a byte offset into the text that was parsed.
    Error(Code code, const std::string& text, std::size_t position = kNoPosition)
        : std::runtime_error(text), m_number(code.number), m_state(code.state), m_position(position) {}

    int Number() const { return m_number; }
    const std::string& State() const { return m_state; }
    std::size_t Position() const { return m_position; }
    bool Is(Code code) const { return m_number == code.number; }

private:
    int m_number;
    std::string m_state;
    std::size_t m_position;
};

} // namespace StandIn::Sql
