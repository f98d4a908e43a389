#pragma once

// Can take a pacifier.
class ISuckPacifier {
public:
    virtual ~ISuckPacifier() = default;
    virtual void GetPacifier() = 0;
};
