#!/usr/bin/env python3
"""Prints what each factory of the catalogue sheet earns per cycle and its mark-up.

    python3 scripts/catalogue_markups.py [content-src/Data/CraftResources.csv]

For one factory level and one cycle: pay = CountProduction x SellPrice, inputs = the sell
value of the ingredients the cycle takes, mark-up = pay / inputs. The tier of a raw resource
is 1, of a product one more than its deepest ingredient. The script checks the rules the
content test checks (mark-ups inside the band, pay rising with the tier) and exits with 1
when one is broken, so it can guide a retune before the game is built.
"""

import csv
import sys
from pathlib import Path

# Keep in step with tests/production/shipped_catalogue_economy_test.cpp and content/Data/README.md.
LOWEST_MARKUP = 1.3
HIGHEST_MARKUP = 4.0


def read_sheet(path):
    resources, recipes = {}, {}
    table = None
    with open(path, newline="", encoding="utf-8") as f:
        for row in csv.reader(f):
            if not row or not any(cell.strip() for cell in row):
                continue
            if row[0].startswith("{"):
                table = row[0]
                continue
            if table == "{List_Resources}":
                _, rid, name, _icon, count, research, upgrade, sell = row[:8]
                resources[int(rid)] = {
                    "name": name.removeprefix("RESOURCE."),
                    "count": int(count),
                    "research": float(research),
                    "upgrade": float(upgrade),
                    "sell": float(sell),
                }
            elif table == "{List_Recipes}":
                _, product, ingredient, count = row[:4]
                recipes.setdefault(int(product), []).append((int(ingredient), int(count)))
    return resources, recipes


def tiers_of(resources, recipes):
    tiers = {}

    def tier(rid):
        if rid not in tiers:
            tiers[rid] = 1 + max((tier(i) for i, _ in recipes.get(rid, [])), default=0)
        return tiers[rid]

    for rid in resources:
        tier(rid)
    return tiers


def short(value):
    for limit, suffix in ((1e12, "T"), (1e9, "B"), (1e6, "M"), (1e3, "K")):
        if value >= limit:
            return f"{value / limit:.3g}{suffix}"
    return f"{value:.3g}"


def main():
    path = Path(sys.argv[1] if len(sys.argv) > 1 else "content-src/Data/CraftResources.csv")
    resources, recipes = read_sheet(path)
    tiers = tiers_of(resources, recipes)
    pay = {rid: r["count"] * r["sell"] for rid, r in resources.items()}
    problems = []

    print(f"{'id':>3} {'resource':<12} {'tier':>4} {'pay/cycle':>10} {'inputs':>10} {'mark-up':>8} {'net':>10}"
          f" {'price':>8} {'payback':>9}")
    for rid in sorted(resources):
        r = resources[rid]
        inputs = sum(count * resources[i]["sell"] for i, count in recipes.get(rid, []))
        net = pay[rid] - inputs
        markup = pay[rid] / inputs if inputs else None
        # Seconds a first level takes to pay for itself at prestige 1 (a cycle is 5 s).
        payback = r["upgrade"] / net * 5 if net > 0 else float("inf")
        shown = f"{markup:.2f}x" if markup else "raw"
        print(f"{rid:>3} {r['name']:<12} {tiers[rid]:>4} {short(pay[rid]):>10} {short(inputs):>10} {shown:>8}"
              f" {short(net):>10} {short(r['upgrade']):>8} {payback:>8.0f}s")
        if markup is not None and not LOWEST_MARKUP <= markup <= HIGHEST_MARKUP:
            problems.append(f"{r['name']}: mark-up {markup:.2f}x outside {LOWEST_MARKUP}x..{HIGHEST_MARKUP}x")

    by_tier = {}
    for rid, t in tiers.items():
        by_tier.setdefault(t, []).append(pay[rid])
    print()
    for t in sorted(by_tier):
        print(f"tier {t}: pay per cycle {short(min(by_tier[t]))} .. {short(max(by_tier[t]))}")
        if t - 1 in by_tier and min(by_tier[t]) <= max(by_tier[t - 1]):
            problems.append(f"tier {t} pays from {short(min(by_tier[t]))}, not above tier {t - 1}"
                            f" (up to {short(max(by_tier[t - 1]))})")

    print()
    for problem in problems:
        print("problem:", problem)
    print("ok" if not problems else f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
