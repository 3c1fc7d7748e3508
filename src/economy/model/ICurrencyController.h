#pragma once

namespace BusinessSystem {

// The character's coins as the businesses use them.
class ICurrencyController {
public:
    virtual ~ICurrencyController() = default;
    virtual double GetValue() const = 0;
    virtual void Consume(double value) = 0;
    virtual void AddCurrency(double value) = 0;
};

}  // namespace BusinessSystem
