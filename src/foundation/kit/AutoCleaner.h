#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/TypeOf.h"
#include "foundation/FLogger.h"
#include "foundation/kit/ObjectUsedInfo.h"

// Something a manager ticks.
class ITicker {
public:
    virtual ~ITicker() = default;
    virtual void Start() = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void Destory() = 0;
};

// A record an AutoCleaner may take out of its list.
class IAutoCleanInfo {
public:
    virtual ~IAutoCleanInfo() = default;
    virtual bool WillBeCleared() const = 0;
    virtual const ObjectUsedInfo& UsedTimeInfo() const = 0;
};

// Watches a list it does not own and, at most once per interval of engine time, takes out one record that
// may be cleared and has outlived its life time, the one nearest the end first. The removal handler frees
// the record and may refuse.
template <class T>
class AutoCleaner : public ITicker {
public:
    using List = std::vector<std::shared_ptr<T>>;
    using RemoveCallBack = std::function<bool(const std::shared_ptr<T>&)>;

    static constexpr int CN_UNLOAD_COUNT = 15;

    AutoCleaner(List* dataList, RemoveCallBack removeCallBack, float lifeTime, float tickInterval)
        : _dataList(dataList),
          _intervalRefresh(tickInterval),
          _hideLifeTime(lifeTime),
          _removeCallBack(std::move(removeCallBack)) {}

    void Start() override {}

    void Update(float) override {
        if (!_dataList) return;
        try {
            const float now = engine::Time::Now();
            if (!(now > _lastRefreshTime + _intervalRefresh)) return;
            _lastRefreshTime = now;
            for (std::size_t i = _dataList->size(); i-- > 0;) {
                const std::shared_ptr<T> item = (*_dataList)[i];
                if (!item || !item->WillBeCleared() || !item->UsedTimeInfo().CheckLiftTime(now, _hideLifeTime)) {
                    continue;
                }
                ++DeleteItemCount();
                if (!_removeCallBack || _removeCallBack(item)) {
                    // The handler may have changed the list: take out this record wherever it now is.
                    for (std::size_t j = _dataList->size(); j-- > 0;) {
                        if ((*_dataList)[j] == item) {
                            _dataList->erase(_dataList->begin() + static_cast<std::ptrdiff_t>(j));
                            break;
                        }
                    }
                    return;
                }
            }
        } catch (const std::exception& e) {
            FLogger::LogErrorFormat("AutoCleaner<{0}>.Update() Error! {1}", {engine::Boxed(Name()), engine::Boxed(std::string(e.what()))});
        } catch (...) {
            FLogger::LogErrorFormat("AutoCleaner<{0}>.Update() Error! {1}", {engine::Boxed(Name()), engine::Boxed(std::string("unknown error"))});
        }
    }

    void Destory() override { _dataList = nullptr; }

    // Records found due, counted before the handler is asked; shared by the cleaners of T.
    static std::int32_t& DeleteItemCount() {
        static std::int32_t count = [] {
            engine::StaticResets::Register("AutoCleaner<" + engine::detail::DemangledName(typeid(T).name()) + ">",
                                           [] { DeleteItemCount() = 0; });
            return 0;
        }();
        return count;
    }

    float LifeTime() const { return _hideLifeTime; }
    float TickInterval() const { return _intervalRefresh; }

private:
    const std::string& Name() {
        if (_name.empty()) {
            std::string full = engine::detail::DemangledName(typeid(T).name());
            const auto dot = full.rfind('.');
            _name = dot == std::string::npos ? full : full.substr(dot + 1);
        }
        return _name;
    }

    List* _dataList = nullptr;
    float _intervalRefresh = 1;
    float _lastRefreshTime = 0;
    float _hideLifeTime = 5;
    RemoveCallBack _removeCallBack;
    std::string _name;
};
