#pragma once

#include <any>
#include <functional>
#include <memory>

namespace BehaviorTree {

// A test a node must pass before its owner ticks it. The context is the input the tree is ticked with.
class Precondition {
public:
    virtual ~Precondition() = default;
    virtual bool Evaluate(const std::any& context) = 0;
};

class PreconditionTRUE final : public Precondition {
public:
    bool Evaluate(const std::any&) override { return true; }
};

class PreconditionFALSE final : public Precondition {
public:
    bool Evaluate(const std::any&) override { return false; }
};

class PreconditionNOT final : public Precondition {
public:
    explicit PreconditionNOT(std::unique_ptr<Precondition> lhs) : m_lhs(std::move(lhs)) {}
    bool Evaluate(const std::any& context) override { return !(m_lhs && m_lhs->Evaluate(context)); }

private:
    std::unique_ptr<Precondition> m_lhs;
};

// The right operand is asked only when the left one does not decide.
class PreconditionAND final : public Precondition {
public:
    PreconditionAND(std::unique_ptr<Precondition> lhs, std::unique_ptr<Precondition> rhs)
        : m_lhs(std::move(lhs)), m_rhs(std::move(rhs)) {}
    bool Evaluate(const std::any& context) override {
        return m_lhs && m_lhs->Evaluate(context) && m_rhs && m_rhs->Evaluate(context);
    }

private:
    std::unique_ptr<Precondition> m_lhs;
    std::unique_ptr<Precondition> m_rhs;
};

class PreconditionOR final : public Precondition {
public:
    PreconditionOR(std::unique_ptr<Precondition> lhs, std::unique_ptr<Precondition> rhs)
        : m_lhs(std::move(lhs)), m_rhs(std::move(rhs)) {}
    bool Evaluate(const std::any& context) override {
        return (m_lhs && m_lhs->Evaluate(context)) || (m_rhs && m_rhs->Evaluate(context));
    }

private:
    std::unique_ptr<Precondition> m_lhs;
    std::unique_ptr<Precondition> m_rhs;
};

// Both operands are asked, the left one first.
class PreconditionXOR final : public Precondition {
public:
    PreconditionXOR(std::unique_ptr<Precondition> lhs, std::unique_ptr<Precondition> rhs)
        : m_lhs(std::move(lhs)), m_rhs(std::move(rhs)) {}
    bool Evaluate(const std::any& context) override {
        const bool left = m_lhs && m_lhs->Evaluate(context);
        const bool right = m_rhs && m_rhs->Evaluate(context);
        return left != right;
    }

private:
    std::unique_ptr<Precondition> m_lhs;
    std::unique_ptr<Precondition> m_rhs;
};

// A callable test; true when there is none.
class TPrecondition final : public Precondition {
public:
    explicit TPrecondition(std::function<bool(const std::any&)> evaluator = {}) : m_evaluator(std::move(evaluator)) {}
    bool Evaluate(const std::any& context) override { return !m_evaluator || m_evaluator(context); }

private:
    std::function<bool(const std::any&)> m_evaluator;
};

}  // namespace BehaviorTree
