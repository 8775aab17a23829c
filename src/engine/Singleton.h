#pragma once

namespace engine {

// The one live object of a class, reached through `T::Instance()`: set when the object claims
// it and cleared when that object goes, so a new game (or a new test) starts with none and
// never sees the last one's. Most owners claim it when they are made; a scene component claims
// it in Awake instead, because checking a template builds throwaway copies of its components.
template <class T> class Singleton {
public:
    static T* Instance() { return static_cast<T*>(instance); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    enum class Claim { OnConstruction, Later };

    explicit Singleton(Claim claim = Claim::OnConstruction) {
        if (claim == Claim::OnConstruction) ClaimInstance();
    }
    ~Singleton() { ReleaseInstance(); }

    void ClaimInstance() { instance = this; }
    void ReleaseInstance() {
        if (instance == this) instance = nullptr;
    }

private:
    // Kept as the base and cast on the way out: while T is still being built it is not yet a T.
    static inline Singleton* instance = nullptr;
};

} // namespace engine
