/*
 * Builds a payment row from a listed payment or from plain values, working out the boosted amount
 * once in either case.
 */
#include "core/payments/Payment.h"

#include <string>

#include "core/payments/IPayment.h"
#include "core/payments/IPaymentsList.h"
#include "core/payments/PaymentType.h"

namespace PaymentsSystem {

using ProjectUtils::BigNumber;

// The payment must not be null. Its name and amount are copied, so the row keeps the figures of
// this moment; the pointer is moved only in the last initialiser, after those reads.
Payment::Payment(const IPaymentsList& source, PaymentPtr payment, double booster)
    : Type(source.Type()),
      Name(payment->Name()),
      Category(source.Category()),
      BaseValue(payment->GetValue()),
      Value(BaseValue * booster),
      Booster(booster),
      OriginalPayment(std::move(payment)) {}

Payment::Payment(PaymentType type, std::string name, std::string category, BigNumber baseValue,
                 double booster)
    : Type(type),
      Name(std::move(name)),
      Category(std::move(category)),
      BaseValue(baseValue),
      Value(baseValue * booster),
      Booster(booster) {}

}  // namespace PaymentsSystem
