#pragma once

#include <curl/curl.h>

namespace platform {

// libcurl, opened the first time a transfer needs it rather than by the loader when the game
// starts: with its own libraries (TLS, Kerberos, LDAP and more) it costs every start a few
// milliseconds, and the web transport opens it on its worker thread.
struct CurlLibrary {
    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_setopt) EasySetopt = nullptr;
    decltype(&curl_easy_getinfo) EasyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_easy_strerror) EasyStrerror = nullptr;
    decltype(&curl_slist_append) SlistAppend = nullptr;
    decltype(&curl_slist_free_all) SlistFreeAll = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_add_handle) MultiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_poll) MultiPoll = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&curl_multi_wakeup) MultiWakeup = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;

    static constexpr const char* FileName = "libcurl.so.4";

    // Opened and initialised once, from any thread; null (with one warning) when libcurl is
    // missing, lacks a function or does not initialise.
    static const CurlLibrary* Get();
};

}  // namespace platform
