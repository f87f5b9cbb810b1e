#!/usr/bin/env python3
"""Prints one table from the JSON of tavimo_bench: the cost of an attempt against the bare loop,
the slowest presses, whole sheets, an apply and class sets, each against its target; and, given
the JSON of tavimo_set_pdf_bench too, class sets as one PDF in sheets per second."""
import json
import sys


def micros(bench, clock="real_time"):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[bench["time_unit"]]
    return bench[clock] * scale


def main():
    benches = [b for b in json.load(open(sys.argv[1]))["benchmarks"]
               if b.get("run_type", "iteration") == "iteration"]
    by_name = {b["name"]: b for b in benches}
    # An attempt's items per second come from CPU time, so the bare loop is read in CPU time too:
    # wall time would count whatever else the machine did.
    bare = micros(by_name["BM_BareLoop"], "cpu_time") * 1000
    print(f"{'case':<58} {'measured':>12} {'target':>12}  ok")
    print(f"{'bare loop: clock read and two draws':<58} {bare:>9.1f} ns {'':>12}")
    for name in ("BM_AttemptCarryLoop", "BM_AttemptBorrowLoop", "BM_AttemptGeneralLoopDivision",
                 "BM_AttemptGeneralLoopSubtraction"):
        per_attempt = 1e9 / by_name[name]["items_per_second"]
        ratio = per_attempt / bare
        label = f"attempt, {name[len('BM_Attempt'):]} ({per_attempt:.1f} ns)"
        print(f"{label:<58} {ratio:>10.2f} × {'≤ 1.30 ×':>12}  {'yes' if ratio <= 1.3 else 'NO'}")
    presses = [b for b in benches if b["name"].startswith("Press/")]
    groups = {
        "press, every allowed setting (slowest)": [b for b in presses if "/rare/" not in b["name"]
                                                    and "/avoiding/" not in b["name"]],
        "press, rarest free ranges (slowest)": [b for b in presses if "/rare/normal" in b["name"]
                                                 or "/rare/column" in b["name"]],
        "press, settings with no problem (slowest)": [b for b in presses if "/rare/none" in b["name"]],
        "press, no repeat and no trivial problem (slowest)": [b for b in presses
                                                             if "/avoiding/" in b["name"]],
    }
    for label, group in groups.items():
        worst = max(group, key=micros)
        print(f"{label:<58} {micros(worst) / 1000:>9.3f} ms {'≤ 5 ms':>12}  "
              f"{'yes' if micros(worst) <= 5000 else 'NO'}")
        print(f"  {worst['name']}")
    for name, label in (("BM_WholeNormalSheet", "whole normal sheet (start, apply, 15 presses)"),
                        ("BM_WholeColumnDivisionSheet", "whole column division sheet"),
                        ("BM_Apply", "\"完了\" on a full sheet")):
        print(f"{label:<58} {micros(by_name[name]) / 1000:>9.3f} ms")
    sets = [b for b in benches if b["name"].startswith("MakeClassSet/")]
    worst = max(sets, key=micros)
    print(f"{'class set of 1000 sheets of 15 (slowest)':<58} {micros(worst) / 1000:>9.3f} ms "
          f"{'≤ 1000 ms':>12}  {'yes' if micros(worst) <= 1e6 else 'NO'}")
    print(f"  {worst['name']}")
    print(f"{'one sheet again from its code (the last of 1000)':<58} "
          f"{micros(by_name['BM_RemakeTheLastSheet']) / 1000:>9.3f} ms")
    if len(sys.argv) > 2:
        report_set_pdf(sys.argv[2])
    print(f"\n{len(presses)} press cases measured")


def report_set_pdf(path):
    """A thousand sheets with their answer pages as one PDF: sheets per second against the target,
    and the share of each phase (the phases are measured one by one, so they add up to about the
    whole)."""
    benches = [b for b in json.load(open(path))["benchmarks"]
               if b.get("run_type", "iteration") == "iteration"]
    cases = {}
    for bench in benches:
        case, phase = bench["name"].split("/")[2:4]
        cases.setdefault(case, {})[phase] = bench
    # Sheets per second in CPU time, which other work on the machine disturbs least; the wall
    # time's figure follows.
    print(f"\n{'1000 sheets with answers as one PDF (sheets/s, CPU)':<58} {'measured':>12} "
          f"{'target':>12}  ok")
    for case, phases in cases.items():
        rate = 1000 / (micros(phases["whole"], "cpu_time") / 1e6)
        print(f"{case:<58} {rate:>12.0f} {'≥ 1000':>12}  {'yes' if rate >= 1000 else 'NO'}")
        parts = {p: micros(b, "cpu_time") for p, b in phases.items() if p != "whole"}
        total = sum(parts.values())
        shares = ", ".join(f"{p.split('_', 1)[1].replace('_', ' ')} {100 * t / total:.0f} %"
                           for p, t in sorted(parts.items()))
        print(f"  {shares}; wall time {phases['whole']['sheets/s']:.0f} sheets/s")


if __name__ == "__main__":
    main()
