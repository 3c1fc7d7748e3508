/*
 * Loads libcurl at run time and fills a table of function pointers for the web transport to call
 * through. Get runs Open once per process; Open loads the file, looks up the functions through
 * Find and initialises curl last, when the table is complete. The outcome is kept either way, so a
 * failed load is not tried again.
 */
#include "platform/web/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "engine/Log.h"

namespace platform {

namespace {

// T is deduced from the field, so each pointer keeps the signature declared in curl's own header.
template <class T>
bool Find(void* handle, const char* name, T& function) {
    function = reinterpret_cast<T>(dlsym(handle, name));
    return function != nullptr;
}

bool Open(CurlLibrary& curl, std::string& why) {
    // RTLD_NOW makes an unresolvable symbol fail here rather than at a later call; RTLD_LOCAL
    // keeps curl's symbols out of the lookup for libraries loaded afterwards.
    void* handle = dlopen(CurlLibrary::FileName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = dlerror();
        why = error != nullptr ? error : "not found";
        return false;
    }
    // Kept open for the rest of the run: transfers may end during the game's shutdown.
    const bool found =
        Find(handle, "curl_global_init", curl.GlobalInit) && Find(handle, "curl_easy_init", curl.EasyInit) &&
        Find(handle, "curl_easy_setopt", curl.EasySetopt) && Find(handle, "curl_easy_getinfo", curl.EasyGetinfo) &&
        Find(handle, "curl_easy_cleanup", curl.EasyCleanup) &&
        Find(handle, "curl_easy_strerror", curl.EasyStrerror) &&
        Find(handle, "curl_slist_append", curl.SlistAppend) &&
        Find(handle, "curl_slist_free_all", curl.SlistFreeAll) && Find(handle, "curl_multi_init", curl.MultiInit) &&
        Find(handle, "curl_multi_add_handle", curl.MultiAddHandle) &&
        Find(handle, "curl_multi_remove_handle", curl.MultiRemoveHandle) &&
        Find(handle, "curl_multi_perform", curl.MultiPerform) && Find(handle, "curl_multi_poll", curl.MultiPoll) &&
        Find(handle, "curl_multi_info_read", curl.MultiInfoRead) &&
        Find(handle, "curl_multi_wakeup", curl.MultiWakeup) && Find(handle, "curl_multi_cleanup", curl.MultiCleanup);
    if (!found) {
        why = "a function is missing";
        return false;
    }
    if (curl.GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        why = "it could not be initialised";
        return false;
    }
    return true;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    static CurlLibrary curl;
    static bool opened = false;
    static std::once_flag once;
    // Threads that arrive during the first call wait for it, so the table and the flag are settled
    // before they are read below.
    std::call_once(once, [] {
        std::string why;
        opened = Open(curl, why);
        if (!opened) {
            engine::Log::Warning(std::string("No web transfers: ") + FileName + ": " + why);
        }
    });
    return opened ? &curl : nullptr;
}

}  // namespace platform
