/*
 * Keeps a list, guarded by one mutex, of started threads, each beside a flag it shares with its
 * thread. The thread sets the flag once its body has returned or thrown; the reaping calls take
 * entries off the list under the lock and join them after releasing it. A body can therefore spawn
 * further threads while another thread waits in a join.
 */
#include "net/ThreadReaper.h"

#include <pthread.h>

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "net/Log.h"

namespace rpg {

namespace {
struct Entry {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
};

std::mutex reaperMutex;
// Destroying a std::thread that is still joinable ends the process, so reapAll has to empty this
// list before static objects go.
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

void joinAll(std::vector<Entry>& list) {
    for (Entry& entry : list) {
        if (entry.thread.joinable()) entry.thread.join();
    }
}
}  // namespace

void ThreadReaper::spawn(const std::string& name, std::function<void()> body) {
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(reaperMutex);
    entries().push_back({std::thread([name, body = std::move(body), finished] {
                             // Linux takes 15 bytes and a terminator; a longer name is refused,
                             // not cut.
                             pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
                             try {
                                 body();
                             } catch (const std::exception& e) {
                                 Log::reportError(name + " thread failed: " + e.what());
                             } catch (...) {
                                 Log::reportError(name + " thread failed");
                             }
                             finished->store(true, std::memory_order_release);
                         }),
                         finished});
}

void ThreadReaper::reap() {
    std::vector<Entry> done;
    {
        std::lock_guard lock(reaperMutex);
        auto& list = entries();
        for (auto it = list.begin(); it != list.end();) {
            if (it->finished->load(std::memory_order_acquire)) {
                // The move leaves an empty std::thread behind, which erase may overwrite;
                // assigning over a joinable one would terminate.
                done.push_back(std::move(*it));
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Finished bodies have returned, so these joins do not wait.
    joinAll(done);
}

void ThreadReaper::reapAll() {
    for (;;) {
        std::vector<Entry> all;
        {
            std::lock_guard lock(reaperMutex);
            all.swap(entries());
        }
        if (all.empty()) return;
        // A connect thread may start its sender and receiver meanwhile: go round again.
        joinAll(all);
    }
}

size_t ThreadReaper::liveCount() {
    std::lock_guard lock(reaperMutex);
    return entries().size();
}

}  // namespace rpg
