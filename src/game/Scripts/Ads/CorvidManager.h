#pragma once

// The second ad network. For now it only starts the network; consent, native and app-open ads
// come with the ads work.
class CorvidManager {
public:
    void Init();
    bool IsStarted() const { return _started; }

private:
    bool _started = false;
};
