/*
 * Gives the update steps one shared set of result numbers, so that a step can pass on another's
 * outcome unchanged and the screen can look up its text.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Quorvan::Update {

// The updater's result codes: negative values are failures, positive ones success or a skip.
struct CodeDefine {
    // From here up to -3 the values run without a gap, because GetErrorMsg uses the distance from
    // this one as a table index. A code added to this range needs its text at the matching place.
    static constexpr std::int32_t RET_SKIP_BY_ABORT = -17;
    static constexpr std::int32_t RET_FAIL_TRANS_FAIL = -16;
    static constexpr std::int32_t RET_FAIL_EXCEPTION_DOWNLOAD = -15;
    static constexpr std::int32_t RET_FAIL_PARSE_RES_XML_FILE = -14;
    static constexpr std::int32_t RET_FAIL_SAVE_LOCAL_XML_FILE = -13;
    static constexpr std::int32_t RET_FAIL_PARSE_LOCAL_XML_FILE = -12;
    static constexpr std::int32_t RET_FAIL_UNZIP_RES_FILE = -11;
    static constexpr std::int32_t RET_FAIL_PARSE_MAP_FILE = -10;
    static constexpr std::int32_t RET_FAIL_RES_FILE_MD5_ERROR = -9;
    static constexpr std::int32_t RET_FAIL_RES_FILE_NOT_EXIST = -8;
    static constexpr std::int32_t RET_FAIL_LOCAL_XML_NOT_EXIST = -7;
    static constexpr std::int32_t RET_FAIL_MAP_MD5_ERROR = -6;
    static constexpr std::int32_t RET_FAIL_DOWNLOAD_MAP_FILE = -5;
    static constexpr std::int32_t RET_FAIL_RES_XML_PATH_ERROR = -4;
    static constexpr std::int32_t RET_FAIL_DOWNLOAD_RES_XML = -3;
    static constexpr std::int32_t RET_FAIL_DOWNLOAD_LOCAL_XML = -2;
    static constexpr std::int32_t RET_FAIL = -1;
    // Callers that test for a result below 1 stop on 0 just as they do on a failure.
    static constexpr std::int32_t RET_INIT = 0;
    static constexpr std::int32_t RET_SUCCESS = 1;
    static constexpr std::int32_t RET_SKIP_BY_CANCEL = 2;
    static constexpr std::int32_t RET_SKIP_BY_DOWNLOAD_APP = 3;
    static constexpr std::int32_t RET_SKIP_BY_FORCE_TRANS_RESOURCE = 4;
    static constexpr std::int32_t RET_SKIP_BY_BACKDOWNLOAD = 5;
    static constexpr std::int32_t RET_SKIP_BY_DISABLEDOWNLOAD = 5;

    // One background download's outcome.
    static constexpr std::int32_t RET_BACKDOWNLOAD_ALREADYEXIST = 1;
    // On this scale 0 is a success, while the step codes above begin success at 1. The numbers
    // overlap too: -3 is an invalid file here but RET_FAIL_DOWNLOAD_RES_XML there, so GetErrorMsg
    // is not meant for them.
    static constexpr std::int32_t RET_BACKDOWNLOAD_SUCCESS = 0;
    static constexpr std::int32_t RET_BACKDOWNLOAD_HTTPFAIL = -1;
    static constexpr std::int32_t RET_BACKDOWNLOAD_SKIPBYPAUSE = -2;
    static constexpr std::int32_t RET_BACKDOWNLOAD_INVALIDFILE = -3;

    // The user text of a result code for the update screen's failure message; "" for -2.
    static std::string GetErrorMsg(std::int32_t code);
};

}  // namespace Quorvan::Update
