// The subscriber list behind CBAdBannerShow and CBAdNativeShow: handlers of
// (scene, width, height) called in the order they subscribed. A handler is
// removed by the same object and method it was added with. An error raised
// by one handler is logged and the others still run.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace gg::Veltra {

class AdShowSubscribers {
  public:
    using Handler = std::function<void(const std::string& scene, int width, int height)>;
    template <typename T>
    using Method = void (T::*)(const std::string&, int, int);

    explicit AdShowSubscribers(std::string name) : name_(std::move(name)) {}

    template <typename T>
    void Add(T* object, Method<T> method) {
        AddEntry(object, KeyOf(method), [object, method](const std::string& s, int w, int h) {
            (object->*method)(s, w, h);
        });
    }
    template <typename T>
    void Remove(T* object, Method<T> method) {
        RemoveEntry(object, KeyOf(method));
    }
    // A handler that is not a method, keyed by its owner alone.
    void Add(const void* owner, Handler handler) { AddEntry(owner, {}, std::move(handler)); }
    void Remove(const void* owner) { RemoveEntry(owner, {}); }

    bool Empty() const { return entries_.empty(); }
    int Count() const { return int(entries_.size()); }

    // Every handler subscribed now; one removed by an earlier handler of the
    // same call is skipped.
    void Invoke(const std::string& scene, int width, int height) const;

  private:
    struct Entry {
        long id;
        const void* owner;
        std::string method;
        Handler handler;
    };

    template <typename M>
    static std::string KeyOf(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    void AddEntry(const void* owner, std::string method, Handler handler);
    // Removes the latest matching subscription, like an unsubscribe.
    void RemoveEntry(const void* owner, const std::string& method);
    const Entry* FindLive(long id) const;

    std::string name_;
    std::vector<Entry> entries_;
    long nextId_ = 1;
};

}  // namespace gg::Veltra
