#pragma once
// Ends the test program with a message naming the question when one call
// does not return within its time: a call that loops forever fails the test
// in seconds, not at the test runner's time limit (the loop holds the thread
// the test runs on, so nothing else could end it).
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

class Wachhund {
public:
    explicit Wachhund(std::chrono::milliseconds frist) : m_frist(frist), m_faden([this] { wachen(); }) {}
    Wachhund(const Wachhund&) = delete;
    Wachhund& operator=(const Wachhund&) = delete;
    ~Wachhund()
    {
        {
            const std::lock_guard<std::mutex> sperre(m_mutex);
            m_ende = true;
        }
        m_bedingung.notify_all();
        m_faden.join();
    }

    // Calls f, which must return within the time; was names it in the message.
    template <typename F>
    auto pruefe(std::string was, F&& f)
    {
        {
            const std::lock_guard<std::mutex> sperre(m_mutex);
            m_was = std::move(was);
            m_bis = std::chrono::steady_clock::now() + m_frist;
            m_laeuft = true;
        }
        m_bedingung.notify_all();
        struct Ende {
            Wachhund* w;
            ~Ende()
            {
                const std::lock_guard<std::mutex> sperre(w->m_mutex);
                w->m_laeuft = false;
            }
        } ende{this};
        return std::forward<F>(f)();
    }

private:
    void wachen()
    {
        std::unique_lock<std::mutex> sperre(m_mutex);
        while (!m_ende) {
            if (!m_laeuft) {
                m_bedingung.wait(sperre);
                continue;
            }
            const auto bis = m_bis;
            if (m_bedingung.wait_until(sperre, bis) == std::cv_status::timeout && m_laeuft && m_bis == bis) {
                std::fprintf(stderr, "\nno answer within %lld ms: %s\n", static_cast<long long>(m_frist.count()),
                             m_was.c_str());
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    const std::chrono::milliseconds m_frist;
    std::mutex m_mutex;
    std::condition_variable m_bedingung;
    std::string m_was;
    std::chrono::steady_clock::time_point m_bis;
    bool m_laeuft = false;
    bool m_ende = false;
    std::thread m_faden; // last: it starts when everything above is set
};
