target_sources(tavimo_tests PRIVATE
)
