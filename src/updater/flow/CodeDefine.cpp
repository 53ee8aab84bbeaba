/*
 * Turns a result code into the text shown to the user, using the code's distance from the lowest
 * failure as an index into a fixed table of text keys.
 */
#include "updater/flow/CodeDefine.h"

#include <array>

#include "updater/screens/UpdateText.h"

namespace Quorvan::Update {
namespace {

// Texts of the failure codes, from -17 up to -3.
constexpr std::array<UpdataTextKey, 15> kFailureTextKeys = {
    UpdataTextKey::InterruptedOp,       // -17
    UpdataTextKey::ResTransFail,        // -16
    UpdataTextKey::NetUnstable,         // -15
    UpdataTextKey::RemoteXMLParseFail,  // -14
    UpdataTextKey::LocalXMLSaveFail,    // -13
    UpdataTextKey::LocalParseFail,      // -12
    UpdataTextKey::ResFreedFail,        // -11
    UpdataTextKey::MapParseFail,        // -10
    UpdataTextKey::RemoteXMLMD5,        // -9
    UpdataTextKey::RemoteXMLNoExist,    // -8
    UpdataTextKey::LocalXMLNoExist,     // -7
    UpdataTextKey::MapMD5NoRight,       // -6
    UpdataTextKey::DownMapFail,         // -5
    UpdataTextKey::RemoteXMLPathFail,   // -4
    UpdataTextKey::DownRemoteVersionFail,  // -3
};

}  // namespace

std::string CodeDefine::GetErrorMsg(std::int32_t code) {
    if (code == RET_FAIL_DOWNLOAD_LOCAL_XML) return "";
    // The subtraction turns -17 into index 0, -9 into 8 and -3 into 14, so the table must keep the
    // order of the codes without gaps.
    if (code >= RET_SKIP_BY_ABORT && code <= RET_FAIL_DOWNLOAD_RES_XML)
        return UpdateText::GetText(kFailureTextKeys[static_cast<std::size_t>(code - RET_SKIP_BY_ABORT)]);
    // Codes outside the table end here as well: -1, 0, the positive ones and anything below -17.
    return UpdateText::GetText(UpdataTextKey::NetAbnormal);
}

}  // namespace Quorvan::Update
